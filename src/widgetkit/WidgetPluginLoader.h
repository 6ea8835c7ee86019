#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "Widget.h"

// Loads widget extensions and keeps them loaded for the life of the loader.
class WidgetPluginLoader {
public:
    // The folders searched for extensions: $VELOTIDE_WIDGET_PLUGIN_PATH (colon-separated),
    // then <program folder>/../plugins and <program folder>/../lib/velotide/widgets.
    static QStringList searchPath();

    // An extension that did not load, and why.
    struct Failure {
        QString file;
        QString error;
    };

    // Loads every extension of `folders`; an extension that fails to load is reported on
    // stderr, listed in failures() and skipped.
    void loadAll(const QStringList& folders);
    // Loads one extension; false (with errorString()) when it is not a widget extension.
    bool load(const QString& file);

    const std::vector<const Widget*>& widgets() const { return widgets_; }
    // The widget of `kind`, or null.
    const Widget* widget(const std::string& kind) const;
    QString errorString() const { return error_; }

    const std::vector<Failure>& failures() const { return failures_; }
    // The folders loadAll() searched.
    const QStringList& searchedFolders() const { return searched_; }

private:
    std::vector<std::unique_ptr<QLibrary>> libraries_;
    std::vector<const Widget*> widgets_;
    std::vector<Failure> failures_;
    QStringList searched_;
    QString error_;
};
