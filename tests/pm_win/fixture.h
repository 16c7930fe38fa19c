// A started stand-in with one queue, a window class whose procedure logs
// what it gets, and helpers to take the messages waiting.
#ifndef PM_WIN_TEST_FIXTURE_H
#define PM_WIN_TEST_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pm/bsedos.h"
#include "pm/pmtest.h"
#include "pm/pmtest_gfx.h"
#include "pm/pmwin.h"

struct Logged {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
};

class PmWinTest : public testing::Test {
  public:
    static MRESULT LoggingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
    {
        PmWinTest *t = current;
        t->log.push_back({hwnd, msg, mp1, mp2});
        auto h = t->handlers.find(msg);
        if (h != t->handlers.end()) {
            return h->second(hwnd, msg, mp1, mp2);
        }
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }

  protected:
    // What a window of class "Logging" answers, by message, before logging.
    using Handler = std::function<MRESULT(HWND, ULONG, MPARAM, MPARAM)>;

    inline static PmWinTest *current;
    HAB hab = 0;
    HMQ hmq = 0;
    std::vector<Logged> log;
    std::map<ULONG, Handler> handlers;

    void SetUp() override
    {
        PmTestReset();
        current = this;
    }
    void TearDown() override
    {
        PmTestReset();
        current = nullptr;
    }

    // Starts (after any set-up the test made) and registers "Logging".
    void Start(ULONG classStyle = 0)
    {
        hab = WinInitialize(0);
        ASSERT_NE(hab, 0u);
        hmq = WinCreateMsgQueue(hab, 0);
        ASSERT_NE(hmq, 0u);
        ASSERT_TRUE(WinRegisterClass(hab, "Logging", LoggingProc, classStyle, sizeof(PVOID)));
    }

    HWND Child(HWND parent, LONG x, LONG y, LONG cx, LONG cy, ULONG style = WS_VISIBLE,
               ULONG id = 0)
    {
        return WinCreateWindow(parent, "Logging", "", style, x, y, cx, cy, 0, HWND_TOP, id,
                               nullptr, nullptr);
    }

    ULONG LastError() { return ERRORIDERROR(WinGetLastError(hab)); }

    std::vector<ULONG> Messages(HWND hwnd) const
    {
        std::vector<ULONG> out;
        for (const Logged &l : log) {
            if (!hwnd || l.hwnd == hwnd) {
                out.push_back(l.msg);
            }
        }
        return out;
    }

    // Takes every message waiting and dispatches it (paints included).
    void Drain()
    {
        QMSG q;
        for (int i = 0; i < 1000 && WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE); i++) {
            WinDispatchMsg(hab, &q);
        }
    }

    // The bounding box of the paints that would come, without painting:
    // each WM_PAINT waiting, by window.
    std::map<HWND, RECTL> PendingPaints()
    {
        std::map<HWND, RECTL> out;
        QMSG q;
        while (WinPeekMsg(hab, &q, 0, WM_PAINT, WM_PAINT, PM_REMOVE)) {
            RECTL r;
            WinQueryUpdateRect(q.hwnd, &r);
            out[q.hwnd] = r;
            WinValidateRect(q.hwnd, nullptr, FALSE);
        }
        return out;
    }
};

inline bool
operator==(const RECTL &a, const RECTL &b)
{
    return a.xLeft == b.xLeft && a.yBottom == b.yBottom && a.xRight == b.xRight &&
           a.yTop == b.yTop;
}

inline std::ostream &
operator<<(std::ostream &o, const RECTL &r)
{
    return o << "{" << r.xLeft << "," << r.yBottom << "," << r.xRight << "," << r.yTop << "}";
}

#endif // PM_WIN_TEST_FIXTURE_H
