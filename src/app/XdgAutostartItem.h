#pragma once

#include <QHash>
#include <QString>

#include <optional>

#include "LoginItem.h"

// Launch at login as the desktop does it: an XDG autostart entry for the application in
// the user's autostart folder ($XDG_CONFIG_HOME/autostart, else ~/.config/autostart).
// The item is enabled while that entry exists and is neither hidden nor turned off,
// whichever copy of the application it starts.
class XdgAutostartItem final : public LoginItem {
public:
    // The entry's file name, the application's id followed by ".desktop".
    static QString entryName();
    // <the user's autostart folder>/<entry name>; empty when there is no home folder.
    static QString defaultEntryFile();

    // The entry at `entryFile`, starting `program` (an absolute path).
    XdgAutostartItem(QString entryFile, QString program);

    bool isEnabled() const override;
    bool startsAnotherProgram() const override;
    void registerItem() override;
    void unregisterItem() override;

    const QString& entryFile() const { return entryFile_; }

private:
    // The keys of the entry's main group; nothing when there is no entry to read.
    std::optional<QHash<QString, QString>> entry() const;

    QString entryFile_;
    QString program_;
};
