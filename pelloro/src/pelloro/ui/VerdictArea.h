#pragma once

#include <QFont>
#include <QWidget>

class QLabel;

namespace pelloro {

class AppStrings;
class ClickStats;
class LabelSlot;

/// The double-click verdict under its section header: the gap between the last
/// two presses, bold, over the verdict, which is in the theme's primary colour for
/// a detected double click and in the muted outline colour when too slow; before
/// there is a gap, only the invitation to click twice, muted.
///
/// The area keeps the height of its fullest content (the interval over the longer
/// verdict, in the current language and fonts), so that nothing under it moves
/// when the first interval comes. Its labels are named "interval" and "verdict".
class VerdictArea final : public QWidget {
public:
    /// `width` is the width the texts wrap at.
    VerdictArea(int width, QWidget* parent);

    /// Shows the verdict of `stats` in `strings`' language, in its colour role.
    void showVerdict(const ClickStats& stats, const AppStrings& strings);
    /// Fonts from `base`; the room kept is measured again for them and `strings`.
    void applyLook(const QFont& base, const AppStrings& strings);
    /// Measures the room to keep for `strings` in the current fonts.
    void reserveRoom(const AppStrings& strings);

private:
    int _width;
    QLabel* _interval = nullptr;
    LabelSlot* _intervalSlot = nullptr;
    QLabel* _verdict = nullptr;
    QFont _intervalFont;
    QFont _verdictFont;
};

} // namespace pelloro
