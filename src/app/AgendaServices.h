#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "ClientFileChooser.h"
#include "CredentialStore.h"
#include "GoogleConnection.h"
#include "GoogleEndpoints.h"
#include "GoogleSignInSettings.h"
#include "LoginItem.h"
#include "Moment.h"
#include "UserDefaults.h"
#include "WakeSource.h"
#include "WidgetCenterClient.h"

// Everything the application's state object reaches outside itself, so that each can be
// replaced. A default-made value is the desktop's: a member left empty is filled by
// completed() with the application's own service. (The shared folder with the agenda
// and designs files is the one of the user's data home, $XDG_DATA_HOME.)
struct AgendaServices {
    std::function<Moment()> now;                      // the current time; Moment::now
    GoogleEndpoints endpoints;                        // Google's own addresses
    CredentialStore credentials = CredentialStore();  // the application’s secret-store service
    GoogleConnection::BuiltInClient builtInClient;    // the client file among the resources
    GoogleSignInSettings signIn;                      // the desktop's browser, a 600-second wait
    std::shared_ptr<UserDefaults> defaults;           // the application's settings
    std::shared_ptr<LoginItem> loginItem;             // the XDG autostart entry of `program`
    std::shared_ptr<WakeSource> wake;                 // the login manager on the system bus
    std::shared_ptr<WidgetCenterClient> widgets;      // the widget host on the session bus
    std::shared_ptr<ClientFileChooser> clientFiles;   // a file dialog
    QString program;          // this program's file; the running one
    QString installedProgram; // where installing puts the program: <prefix>/bin/velotide

    // This value with every empty member given the application's own service. A
    // preview's gets no wake source: a preview observes nothing.
    AgendaServices completed(bool preview = false) const;
};
