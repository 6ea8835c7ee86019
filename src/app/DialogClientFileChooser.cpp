/*
 * Shows a modal open dialog for one existing JSON file and gives its path.
 */
#include "DialogClientFileChooser.h"

#include <QFileDialog>

std::optional<QString> DialogClientFileChooser::choose()
{
    QFileDialog dialog(nullptr, prompt);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setMimeTypeFilters({QStringLiteral("application/json")});
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Open"));
    // Cancelling, or accepting with no file selected, yields nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
