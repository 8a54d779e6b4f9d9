// Opening the shipped program database: every calculator window does it
// when it is created, so it must cost milliseconds, not a visible pause.
#include "db/Database.h"

#include <benchmark/benchmark.h>

namespace {

const QString kAppDir = QStringLiteral(VRX_APP_DIR_FOR_BENCH);

void OpenProgramDatabase(benchmark::State& state) {
    const QString cs = vrx::db::Connection::MakeConnectionString(kAppDir + "/data/Vrx.mdb",
                                                                kAppDir + "/data/Database.ini");
    for (auto _ : state) {
        vrx::db::Connection c(cs);
        c.open();  // reads the key file, derives the key, reads the first page
        benchmark::DoNotOptimize(c.handle());
    }
}
BENCHMARK(OpenProgramDatabase)->Unit(benchmark::kMillisecond);

// Open plus the one text-table read a window's localisation makes.
void OpenAndReadCaptions(benchmark::State& state) {
    const QString cs = vrx::db::Connection::MakeConnectionString(kAppDir + "/data/Vrx.mdb",
                                                                kAppDir + "/data/Database.ini");
    for (auto _ : state) {
        vrx::db::Connection c(cs);
        c.open();
        vrx::db::Query q(&c);
        q.setSql("SELECT * FROM VenderItemMaster ORDER BY rowid");
        q.open();
        benchmark::DoNotOptimize(q.recordCount());
    }
}
BENCHMARK(OpenAndReadCaptions)->Unit(benchmark::kMillisecond);

}  // namespace
