#include "app/freed_memory.h"

#include "resident_memory.h"

#include <QTest>

#include <cstdlib>
#include <cstring>
#include <vector>

class FreedMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    // What a closed page leaves: blocks freed between others still in use, which the allocator
    // keeps for itself until asked (64 MB of them here).
    void releaseGivesFreedBlocksBackToTheSystem()
    {
#if !defined(__GLIBC__)
        QSKIP("only the GNU C library keeps freed memory this way");
#endif
        constexpr size_t kFreedBlock = 64 * 1024;
        constexpr int kBlocks = 1024;
        std::vector<char *> freed, kept;
        for (int i = 0; i < kBlocks; ++i) {
            freed.push_back(static_cast<char *>(std::malloc(kFreedBlock)));
            std::memset(freed.back(), 1, kFreedBlock);
            kept.push_back(static_cast<char *>(std::malloc(32)));
            // Seen from outside, so the compiler keeps the blocks it would otherwise drop.
            asm volatile("" : : "r"(freed.back()), "r"(kept.back()) : "memory");
        }
        for (char *block : freed)
            std::free(block);
        const long held = residentKilobytes();

        FreedMemory().release();

        const long released = held - residentKilobytes();
        QVERIFY2(released > 32 * 1024, qPrintable(QStringLiteral("%1 kB given back").arg(released)));
        for (char *block : kept)
            std::free(block);
    }
};

QTEST_GUILESS_MAIN(FreedMemoryTest)
#include "tst_freed_memory.moc"
