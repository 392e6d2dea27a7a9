#pragma once

#include "harnox/app/AppSpec.h"

#include <QWidget>

#include <string>
#include <string_view>

namespace harnox {

/// The frame's footer: one strip across the window that opens the maker's
/// feedback page, by a click anywhere on it or by Enter or Space when it has the
/// keyboard focus. It shows an envelope and "<maker> — <tag line> · <feedback
/// label>" in the small label style and the scheme's outline colour, on the
/// lowest surface container; its tooltip is the address it opens. Part of
/// HarnoxShell, which gives it its texts.
class FooterBar final : public QWidget {
    Q_OBJECT

public:
    explicit FooterBar(QWidget* parent = nullptr);

    void setContent(const AppSpec& identity, std::string_view tagline, std::string_view feedbackLabel,
                    std::string target);

    QString text() const { return _text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _open() const;

    QString _text;
    std::string _target;
    bool _pressed = false;
};

} // namespace harnox
