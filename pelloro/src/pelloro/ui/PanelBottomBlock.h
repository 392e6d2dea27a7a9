#pragma once

#include <QScrollArea>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace pelloro {

class RoundedBox;
class TopFade;

/// The bottom of the control panel: a box with the short explanation of the test
/// (outline-variant border, low surface-container fill, radius 12) over the reset
/// button. When the room is too low for both it scrolls, starting at its end so
/// that the reset button stays in sight, with a soft edge over its top. Named
/// "bottomBlock"; its parts "infoBox", "infoText" and "resetButton".
class PanelBottomBlock final : public QScrollArea {
public:
    explicit PanelBottomBlock(QWidget* parent);

    QPushButton& resetButton() const { return *_reset; }
    /// The height that must stay in sight: the reset button's.
    int resetHeight() const;

    void setTexts(const QString& info, const QString& reset);
    /// Fonts from `base`; the colours follow the theme.
    void applyLook(const QFont& base);

protected:
    void changeEvent(QEvent* event) override;

private:
    /// The reset button's icon, in the theme's primary colour.
    void _applyIcon();

    QVBoxLayout* _layout = nullptr;
    RoundedBox* _infoBox = nullptr;
    QLabel* _infoText = nullptr;
    QPushButton* _reset = nullptr;
    TopFade* _fade = nullptr;
};

} // namespace pelloro
