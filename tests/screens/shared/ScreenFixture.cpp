#include "ScreenFixture.h"

#include <QTest>

#include <fstream>

namespace screen_testing {

AgendaServices ScreenFixture::services()
{
    AgendaServices s = ModelFixture::services();
    s.signIn.openBrowser = [this](QUrl url) { return browser.open(std::move(url)); };
    return s;
}

std::unique_ptr<AgendaModel> ScreenFixture::model()
{
    auto m = std::make_unique<AgendaModel>(services());
    EXPECT_TRUE(waitUntil([&] { return m->isStarted(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(waitUntil([&] { return !m->busy(); }));
    return m;
}

ScreenServices ScreenFixture::screenServices(GoogleAccessNote note)
{
    return {[this] { return now; }, [this](const QUrl& url) { links.push_back(url); }, note};
}

void ScreenFixture::answerSignInWithCalendarAccess()
{
    tokenAnswer = [](const Request&) {
        return Response{200,
                        R"({"access_token": "access-code", "expires_in": 3599, "refresh_token": "1//fresh",
            "scope": "https://www.googleapis.com/auth/calendar.readonly"})",
                        {}};
    };
}

void ScreenFixture::click(QAbstractButton* button)
{
    ASSERT_TRUE(button);
    ASSERT_TRUE(seen(button)) << button->text().toStdString() << " is not shown";
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString() << " is disabled";
    QTest::mouseClick(button, Qt::LeftButton);
}

QString ScreenFixture::clientFile(const std::string& contents)
{
    const auto file = home_.path() / "client_secret.json";
    std::ofstream(file) << contents;
    return QString::fromStdString(file.string());
}

bool seen(const QWidget* widget)
{
    return widget && widget->isVisible();
}

} // namespace screen_testing
