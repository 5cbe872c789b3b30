#include "effect/param_index.h"
#include "tests/plugin/win32/library_fixture.h"
#include "tests/plugin/win32/process_census.h"
#include "tools/test_host/editor_window.h"

#include <set>
#include <vector>

#include <windows.h>

#include <tlhelp32.h>

// The libraries as Windows sees them: what they export and import, and what they leave behind.
namespace {

using Module = testing::TestWithParam<test::Release>;

TEST_P(Module, ExportsOnlyMainAndImportsOnlyWindows) {
    const host::Library library(GetParam().file());
    const auto* base = static_cast<const char*>(library.module());
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS64*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto directory = [&](int index) {
        return base + headers->OptionalHeader.DataDirectory[index].VirtualAddress;
    };

    EXPECT_EQ(headers->FileHeader.NumberOfSymbols, 0U);
    EXPECT_EQ(reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(directory(IMAGE_DIRECTORY_ENTRY_EXPORT))
                  ->NumberOfFunctions,
              1U);

    const std::set<std::string> windows = {"advapi32.dll", "comdlg32.dll", "gdi32.dll",  "kernel32.dll",
                                           "msvcrt.dll",   "shell32.dll",  "user32.dll", "winmm.dll"};
    const auto* import =
        reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(directory(IMAGE_DIRECTORY_ENTRY_IMPORT));
    for (; import->Name != 0; ++import) {
        std::string name = base + import->Name;
        CharLowerA(name.data());
        EXPECT_TRUE(windows.contains(name)) << name;
    }
}

TEST_P(Module, HoldsOnlyItsOwnSkin) {
    const host::Library library(GetParam().file());
    const auto has = [&](const char* name) {
        return FindResourceA(static_cast<HMODULE>(library.module()), name, "APIC") != nullptr;
    };
    EXPECT_NE(has("bkg_26"), has("bkg_23"));
}

int count_threads() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    }
    CloseHandle(snapshot);
    return count;
}

int count_windows() {
    int count = 0;
    for (HWND parent : {GetDesktopWindow(), HWND_MESSAGE}) {
        for (HWND window = nullptr; (window = FindWindowExA(parent, window, nullptr, nullptr)) != nullptr;) {
            count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
        }
    }
    return count;
}

/// Wine does not answer GetGuiResources, but it takes the 16 low bits of a handle for the whole.
int count_gdi_objects() {
    int count = 0;
    for (std::uintptr_t handle = 1; handle <= 0xFFFF; ++handle) {
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    }
    return count;
}

/// Whether another timer fires before one that is slower than any of the editor's.
bool has_timer() {
    const UINT_PTR slow_timer = SetTimer(nullptr, 0, 200, nullptr);
    MSG message{};
    GetMessageA(&message, nullptr, WM_TIMER, WM_TIMER);
    KillTimer(nullptr, slow_timer);
    return message.wParam != slow_timer;
}

struct Census {
    int threads = count_threads();
    int windows = count_windows();
    int gdi_objects = count_gdi_objects();
};

enum class Ending { editor_closed, editor_left_open, parent_destroyed_first };

/// One life of the library, from loading to unloading.
void load_and_unload(const test::Release& release, Ending ending,
                     const std::function<void()>& while_open = {}) {
    std::optional<host::Library> library(release.file());
    std::optional<host::Instance> instance(std::in_place, *library);
    std::optional<host::EditorWindow> window(std::in_place, *instance);
    window->take_screenshot();
    if (while_open) {
        while_open();
    }
    char class_name[64];
    GetClassNameA(static_cast<HWND>(window->editor()), class_name, sizeof class_name);
    const auto module = static_cast<HMODULE>(library->module());
    WNDCLASSA description;
    ASSERT_TRUE(GetClassInfoA(module, class_name, &description));

    if (ending == Ending::editor_closed) {
        instance->call(host::Call::close_editor);
    } else if (ending == Ending::parent_destroyed_first) {
        window.reset();
    }
    instance.reset();
    library.reset();

    EXPECT_EQ(GetModuleHandleW(release.file().filename().c_str()), nullptr);
    EXPECT_TRUE(!window || window->editor() == nullptr);
    EXPECT_FALSE(GetClassInfoA(module, class_name, &description));
}

TEST_P(Module, HundredLivesLeaveNothingBehind) {
    // The first life also loads parts of Windows that stay. It shows that the census sees the plug-in at all.
    std::optional<Census> alive;
    load_and_unload(GetParam(), Ending::editor_closed, [&] {
        alive.emplace();
        EXPECT_TRUE(has_timer());
    });
    const Census before;
    EXPECT_GT(alive->threads, before.threads);
    EXPECT_GT(alive->windows, before.windows);
    EXPECT_GT(alive->gdi_objects, before.gdi_objects);

    constexpr Ending endings[] = {Ending::editor_closed, Ending::editor_left_open,
                                  Ending::parent_destroyed_first, Ending::editor_left_open};
    for (int life = 0; life < 100 && !HasFailure(); ++life) {
        load_and_unload(GetParam(), endings[life % std::size(endings)]);
    }

    EXPECT_FALSE(has_timer());
    const Census after;
    EXPECT_EQ(after.threads, before.threads);
    EXPECT_EQ(after.windows, before.windows);
    EXPECT_EQ(after.gdi_objects, before.gdi_objects);
}

/// The memory that the process has committed for itself, its heaps among it.
std::ptrdiff_t private_memory() {
    std::ptrdiff_t total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            total += static_cast<std::ptrdiff_t>(region.RegionSize);
        }
    }
    return total;
}

TEST_P(Module, EveryLifeGivesBackItsThreadSlotAndItsMemory) {
    // A host that frees the library with its last instance loads it again for the next one, all day long, and
    // a process has only about a thousand thread-local slots.
    constexpr int lives = 50;
    constexpr std::ptrdiff_t memory_per_life = 8 * 1024;
    std::vector<DWORD> slots;
    const auto live = [&] {
        load_and_unload(GetParam(), Ending::editor_closed, [&] { slots.push_back(test::next_free_slot()); });
    };
    // The first lives also load parts of Windows that stay, and leave the heaps room to reuse.
    live();
    live();
    slots.clear();
    const std::ptrdiff_t before = private_memory();
    for (int life = 0; life < lives && !HasFailure(); ++life) {
        live();
    }
    const std::ptrdiff_t kept = private_memory() - before;

    EXPECT_EQ(slots, std::vector<DWORD>(lives, slots.front()));
    EXPECT_LE(kept, lives * memory_per_life) << kept / lives << " bytes a life";
}

TEST_P(Module, HostStuckInACallbackCanStillCloseAndUnload) {
    // The stuck call outlives the instance that made it, and with that the listener's captures.
    static std::atomic<bool> stuck;
    stuck = false;
    const auto listener = [](host::Request request, int, float) {
        if (request == host::Request::end_edit) {
            stuck = true;
            stuck.wait(true);
        }
    };
    const auto is_loaded = [] { return GetModuleHandleW(GetParam().file().filename().c_str()) != nullptr; };
    {
        const host::Library library(GetParam().file());
        host::Instance instance(library, {.listener = listener});
        const host::EditorWindow window(instance);
        const test::Spot toggle = GetParam().controls[ParamIndex::delay_routing];
        window.click(toggle.x, toggle.y);
        ASSERT_TRUE(host::pump_until([] { return stuck.load(); }));
    }
    EXPECT_TRUE(is_loaded()) << "the background thread has yet to return into the library";
    stuck = false;
    stuck.notify_all();
    EXPECT_TRUE(host::pump_until([&] { return !is_loaded(); }));
}

INSTANTIATE_TEST_SUITE_P(, Module, testing::ValuesIn(test::releases), test::release_name);

} // namespace
