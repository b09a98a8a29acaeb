// What the executable carries for Windows: its icon, its manifest and its version information.
// Run under Wine: brimsel-resources-tests PROGRAM ICON, the executable and the icon file it was
// built from.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <windows.h>

namespace {

std::wstring programFile;
std::string iconFile;

// Widens char by char without a code page, so a path has to be ASCII to come out unchanged.
std::wstring Wide(const char* text)
{
    return std::wstring(text, text + std::strlen(text));
}

#pragma pack(push, 2)
// Packed to 2 bytes, an entry takes 14 bytes as in the resource; default alignment would pad it to
// 16 and shift the fields that follow.
struct IconDirectoryEntry {  // an entry of RT_GROUP_ICON
    BYTE Width, Height, ColourCount, Reserved;
    WORD Planes, BitCount;
    DWORD BytesInResource;
    WORD Id;
};
// Entries stands for Count entries in a row. With the one declared here the size is 6 + 14 = 20
// bytes, so a group of at least that size holds a whole first entry.
struct IconDirectory {
    WORD Reserved, Type, Count;
    IconDirectoryEntry Entries[1];
};
#pragma pack(pop)

class ProgramResources : public testing::Test {
protected:
    void SetUp() override
    {
        // Maps the file for its resources alone: none of the program's code runs and its imports
        // are not loaded.
        module_ =
            LoadLibraryExW(programFile.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "cannot open the program, error " << GetLastError();
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when module_ is null.
        if (module_)
            FreeLibrary(module_);
    }

    // The view points into the mapped module and is valid until TearDown frees it. A resource that
    // is not there gives an empty view, which the callers check before they read.
    std::string_view Resource(LPCWSTR type, LPCWSTR name) const
    {
        const HRSRC found = FindResourceW(module_, name, type);
        if (!found)
            return {};
        const HGLOBAL loaded = LoadResource(module_, found);
        return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module_, found)};
    }

    HMODULE module_ = nullptr;
};

// Goes from the group to its entry, and by the entry's Id to the image itself. 4 bits a pixel give
// the 16 colours. biHeight is not compared, as in an icon it counts the mask's rows too: 64 for an
// image of 32.
TEST_F(ProgramResources, TheFirstIconIsTheProgramsImage32By32In16Colours)
{
    const std::string_view group = Resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1));
    ASSERT_GE(group.size(), sizeof(IconDirectory));
    const auto* directory = reinterpret_cast<const IconDirectory*>(group.data());
    ASSERT_EQ(directory->Count, 1);
    const IconDirectoryEntry& entry = directory->Entries[0];
    EXPECT_EQ(entry.Width, 32);
    EXPECT_EQ(entry.Height, 32);
    EXPECT_EQ(entry.BitCount, 4);

    const std::string_view image = Resource(RT_ICON, MAKEINTRESOURCEW(entry.Id));
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
    EXPECT_EQ(header->biWidth, 32);
    EXPECT_EQ(header->biBitCount, 4);

    // The icon file's one image, after its 6-byte header and 16-byte directory entry.
    std::ifstream file(iconFile, std::ios::binary);
    const std::string icon(std::istreambuf_iterator<char>(file), {});
    ASSERT_GT(icon.size(), 22u) << iconFile;
    // Compares length and bytes, so the image has to run to the very end of the icon file.
    EXPECT_EQ(image, std::string_view(icon).substr(22)) << "the program carries another image than " << iconFile;
}

// The list and the message box keep the system's own controls: Common Controls 6 would load a
// second control library at every start. Paths longer than MAX_PATH pass where the system allows it.
TEST_F(ProgramResources, TheManifestDeclaresDpiAwarenessLongPathsAndNoControlLibrary)
{
    // The manifest is searched as plain text, not parsed, so a change of spelling or spacing in it
    // can fail the test.
    const std::string_view manifest = Resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    ASSERT_FALSE(manifest.empty());
    for (const char* text : {"PerMonitorV2", "true/pm", "asInvoker",
                             "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true<"})
        EXPECT_NE(manifest.find(text), std::string_view::npos) << text;
    // This would hold for an empty manifest too, hence the check for one above.
    EXPECT_EQ(manifest.find("Common-Controls"), std::string_view::npos);
}

TEST_F(ProgramResources, TheVersionInformationNamesTheProgram)
{
    DWORD ignored = 0;
    // The version functions open the file by its path and do not use module_. A size of 0 means
    // that there is no version information.
    const DWORD size = GetFileVersionInfoSizeW(programFile.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::string data(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoW(programFile.c_str(), 0, size, data.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The pointers that VerQueryValueW gives lead into data, which has to outlive them. Version
    // 1.2.3 would have 1 and 2 in the high and low words of dwFileVersionMS, and 3 in the high
    // word of dwFileVersionLS.
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), BRIMSEL_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), BRIMSEL_VERSION_MINOR);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), BRIMSEL_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    wchar_t* description = nullptr;
    // The block's name is language and code page in hexadecimal: 0411 is Japanese, 04B0 is 1200,
    // Unicode.
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\StringFileInfo\\041104B0\\FileDescription",
                               reinterpret_cast<void**>(&description), &length));
    EXPECT_EQ(std::wstring(description), L"Today's Brimsel 2009");
}

}  // namespace

// InitGoogleTest takes its own flags out of argv first, so argc then counts just the program's
// name and the two paths.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM ICON\n", argv[0]);
        return 2;
    }
    programFile = Wide(argv[1]);
    iconFile = argv[2];
    return RUN_ALL_TESTS();
}
