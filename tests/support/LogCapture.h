#pragma once

#include <QString>
#include <QtGlobal>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The log lines of one category, while the object lives.
class LogCapture {
public:
    explicit LogCapture(const char* category)
    {
        category_ = category;
        lines_ = &lines;
        previous_ = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        lines_ = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::pair<QtMsgType, QString>> lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (lines_ && context.category && category_ == context.category)
            lines_->emplace_back(type, message);
    }

    static inline std::string category_;
    static inline std::vector<std::pair<QtMsgType, QString>>* lines_ = nullptr;
    QtMessageHandler previous_;
};

} // namespace testing_support
