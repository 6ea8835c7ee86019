#pragma once

// The application's registration to start when the user logs in.
class LoginItem {
public:
    virtual ~LoginItem() = default;

    // Whether the application starts at login.
    virtual bool isEnabled() const = 0;
    // Whether the item, enabled, starts another copy of the application than this one
    // (another build, or a copy installed elsewhere before): registering it again makes
    // it start this one.
    virtual bool startsAnotherProgram() const { return false; }
    // Makes it start at login; throws an AgendaError saying what failed.
    virtual void registerItem() = 0;
    // Stops it starting at login (fine when it did not); throws an AgendaError saying
    // what failed.
    virtual void unregisterItem() = 0;
};
