#pragma once

#include "harnox/state/ProviderContainer.h"

#include <QDialog>

#include <memory>

namespace harnox {

/// The About dialog of the frame: the product's name and version, the legal line
/// ("© <year> <maker> — <tag line>", the year of the local clock when the dialog
/// is made), the maker's home page as a link (opened with campaign tags), the
/// frame's note, and Qt's own buttons: one showing the licences of Qt and of the
/// libraries shipped with it, and Close. Open it with `open()`: it is modal over
/// its window and deletes itself when closed. While open it follows every change
/// of language and of the look.
class HarnoxAboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit HarnoxAboutDialog(state::ProviderContainer& container, QWidget* parent = nullptr);
    ~HarnoxAboutDialog() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();
    void _applyColors();

    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace harnox
