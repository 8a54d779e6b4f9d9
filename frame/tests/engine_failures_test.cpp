// The words of the engine's failures: one table for every calculator,
// each message in the eleven languages of the built database, and the
// fixed code kept in front of them.
#include "calc/EngineFailures.h"
#include "db/Database.h"
#include "locale/SystemSettings.h"

#include <gtest/gtest.h>
#include <set>

namespace vrx::frame {
namespace {

TEST(EngineFailures, EveryExplainedFailureHasItsMessageInEveryLanguage) {
    db::Connection c(db::Connection::MakeConnectionString(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/data/Vrx.mdb"),
                                                          QStringLiteral(VRX_APP_DIR_FOR_TESTS "/data/Database.ini")));
    c.open();
    db::Query q(&c);
    std::set<QString> ids;
    ASSERT_FALSE(EngineFailureReasons().empty());
    for (const EngineFailureReason& r : EngineFailureReasons()) {
        const QString id = QString::fromLatin1(r.messageId);
        SCOPED_TRACE(id.toStdString());
        EXPECT_TRUE(ids.insert(id).second);  // one message per failure
        EXPECT_EQ(EngineFailureMessageId(r.calculation, r.code), id);
        q.setSql(QStringLiteral("SELECT * FROM VenderMsgMaster WHERE MSG_ID = :id"));
        q.setParam(QStringLiteral("id"), id);
        q.open();
        ASSERT_EQ(q.recordCount(), 1);
        const QString english = q.field(QStringLiteral("MSG_STR_English")).asString();
        EXPECT_FALSE(english.trimmed().isEmpty());
        for (const QString& language : LanguageNames()) {
            const QString text = q.field(QStringLiteral("MSG_STR_") + language).asString();
            EXPECT_FALSE(text.trimmed().isEmpty()) << language.toStdString();
            if (language != QLatin1String("English")) {
                EXPECT_NE(text, english) << language.toStdString();
            }
        }
    }
}

// A failure no values within the limits reach keeps the fixed text alone.
TEST(EngineFailures, TheCodeComesFirstAndTheWordsOnALineOfTheirOwn) {
    EXPECT_EQ(EngineFailureText(-1, QString()), "ErrorCode=-1");
    EXPECT_EQ(EngineFailureText(-101, QStringLiteral("Why.")), "ErrorCode=-101\nWhy.");
    EXPECT_EQ(EngineFailureMessageId(EngineCalculation::PipeRequirements, -1), "R_ERR40_8");
    EXPECT_EQ(EngineFailureMessageId(EngineCalculation::PipeRequirements, -2), "");
    EXPECT_EQ(EngineFailureMessageId(EngineCalculation::AirConsumption, -1), "");
    EXPECT_EQ(EngineFailureMessageId(EngineCalculation::Flow, -1), "");
}

}  // namespace
}  // namespace vrx::frame
