#pragma once

#include <QLabel>

namespace harnox {

/// A one-line label that shows as much of its text as fits its width, ending in
/// "…" when cut, and cuts again on every resize. It can shrink to any width; its
/// size hint is the width of the whole text. Screen readers get the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return _fullText; }
    /// Whether the text shown now is cut.
    bool isElided() const { return text() != _fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _elide();

    QString _fullText;
};

} // namespace harnox
