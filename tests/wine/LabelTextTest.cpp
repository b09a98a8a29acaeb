// The labels of the Windows build as a screen reader finds them: windows of their own, named through
// Active Accessibility after the caption that shows, the heading just before the list.
#include <gtest/gtest.h>

#include <chrono>
#include <oleacc.h>
#include <string>
#include <vector>
#include <windows.h>

#include "OwnWindow.h"

namespace {

using namespace std::chrono;

// The name that a screen reader gives the window. The interface's id comes from the header: the
// import library's IID_IAccessible is no data under mingw-w64.
std::wstring AccessibleName(HWND window)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return L"(no accessible object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT result = accessible->get_accName(self, &name);
    std::wstring text = result == S_OK && name ? std::wstring(name, SysStringLen(name)) : L"(no name)";
    SysFreeString(name);
    accessible->Release();
    return text;
}

TEST(LabelTextTest, TheLabelsReadAsTheirCaptionsAndTheListAfterItsHeading)
{
    winetests::WindowOnFiles files(2009y / October / 7d);
    ASSERT_TRUE(files.Form().Load());

    const HWND window = files.Window();
    ASSERT_NE(window, nullptr);
    std::vector<std::wstring> labels;
    HWND schedule = nullptr;
    for (HWND label = FindWindowExW(window, nullptr, L"Static", nullptr); label;
         label = FindWindowExW(window, label, L"Static", nullptr)) {
        labels.push_back(AccessibleName(label));
        if (labels.back() == L"Schedule")
            schedule = label;
    }
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"Today", L"期間外です。", L"Schedule"}));

    const HWND list = FindWindowExW(window, nullptr, L"ListBox", nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(GetWindow(list, GW_HWNDPREV), schedule) << "expected the heading just before the list";
    EXPECT_EQ(GetWindowTextLengthW(list), 0) << "expected the list to have no name of its own";
}

}  // namespace
