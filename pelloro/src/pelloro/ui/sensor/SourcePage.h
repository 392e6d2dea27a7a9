#pragma once

#include "pelloro/input/LiveInput.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace pelloro {

class AppStrings;

/// The sensor check's Source tab: which source Pelloro reads and what its times
/// mean; under XWayland, that raw events come only over X11 windows; and where
/// read access to the input devices would give the kernel's own times, the one
/// command that grants it for mice only, with a button that copies it, and why
/// joining the input group is not suggested.
class SourcePage : public QWidget {
    Q_OBJECT

public:
    explicit SourcePage(QWidget* parent = nullptr);

    void applyTexts(const AppStrings& strings);
    /// `line` is the source line the window shows (a recording's, or the live one's).
    void showSource(const QString& line, const input::LiveSourceState& state);

private:
    /// Fonts and scheme roles, which follow every change of the look by themselves.
    void _applyLooks();
    QLabel* _source = nullptr;
    QLabel* _meaning = nullptr;
    QLabel* _xwayland = nullptr;
    QLabel* _accessHint = nullptr;
    QLabel* _command = nullptr;
    QPushButton* _copy = nullptr;
    QLabel* _inputGroup = nullptr;
};

} // namespace pelloro
