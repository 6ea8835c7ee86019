#pragma once

#include <QString>

#include <optional>

// Asks the user for the OAuth client file that Google issues for a desktop app.
class ClientFileChooser {
public:
    static inline const QString prompt = QStringLiteral("Choose the Desktop app client JSON downloaded from Google.");

    virtual ~ClientFileChooser() = default;

    // The chosen file; nothing when the user cancels. Returns once the user has decided.
    virtual std::optional<QString> choose() = 0;
};
