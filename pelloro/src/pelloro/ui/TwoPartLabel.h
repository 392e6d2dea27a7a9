#pragma once

#include "harnox/ui/widgets/ThemeColors.h"

#include <QLabel>
#include <QString>
#include <QTextLayout>

namespace pelloro {

/// One line of two parts, the first in bold and the second in a colour role of the
/// theme's scheme, that wraps when it does not fit its width: what rich text would
/// show, laid out from plain text once per change of text, font, width or look.
/// Screen readers get the two parts as one plain text.
class TwoPartLabel final : public QLabel {
    Q_OBJECT

public:
    explicit TwoPartLabel(QWidget* parent = nullptr);

    /// Shows `lead` in bold, then `rest` in the scheme's `restRole`; nothing happens
    /// when all three are as shown.
    void setParts(const QString& lead, const QString& rest, harnox::SchemeRole restRole);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The laid-out text at `width` (kept until the text, the font, the width or
    /// the look changes).
    const QTextLayout& _layoutAt(int width) const;

    QString _lead;
    QString _rest;
    harnox::SchemeRole _restRole = nullptr;
    mutable QTextLayout _layout;
    mutable int _layoutWidth = -1;
    mutable QSizeF _laidOutSize;
};

} // namespace pelloro
