#pragma once

#include <QLoggingCategory>

// The application's log topics. Their names are the app group ("app.velotide.Quendle"
// unless the build says otherwise) followed by the topic: ".lifecycle" for the Dock-icon
// policy and the start of the application, ".widgets" for what the widget host reports
// about the placed widgets.
Q_DECLARE_LOGGING_CATEGORY(lifecycleLog)
Q_DECLARE_LOGGING_CATEGORY(widgetsLog)
