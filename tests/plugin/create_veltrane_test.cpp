/*
 * Loads the plug-in through create_veltrane() in a scripted host and checks what that host can
 * see: its identity, its first program, separate instances, the editor's data folder and a null
 * result on failure. The fixture resets the fake system and its preset resources before each test.
 * A test first shapes `options`, `host` or the resources and then calls load(), which hands the
 * options as they stand to the factory.
 */
#include "plugin/create_veltrane.h"

#include "tests/support/fake_system.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_plugin.h"

#include <gtest/gtest.h>

namespace {

using vst2::Opcode;

class CreateVeltrane : public testing::Test {
protected:
    void SetUp() override {
        test::reset_system();
        test::add_resource_set("presets");
    }

    bool load(test::ScriptedHost& into) {
        return into.load([this](vst2::HostCallback callback) { return create_veltrane(callback, options); });
    }

    VeltraneOptions options;
    test::ScriptedHost host;
};

TEST_F(CreateVeltrane, HostsRecogniseTheProductAndFindItsFirstProgramLoaded) {
    ASSERT_TRUE(load(host));
    const vst2::AEffect& effect = host.effect();
    // Compares the bytes as they lie in memory, so on little-endian Windows the integer's highest
    // byte is 'K' and its lowest 'x'.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&effect.uniqueID), 4), "xpvK");
    // An exact match: with no `make_editor` in the options, has_editor must be absent too.
    EXPECT_EQ(effect.flags, vst2::AEffect::can_replace);
    EXPECT_EQ(effect.numParams, 12);
    EXPECT_EQ(effect.numPrograms, 40);
    EXPECT_EQ(host.get_text(Opcode::get_product_string), "Quarvel Veltrane 1.40");
    EXPECT_EQ(host.get_text(Opcode::get_program_name), "Simple Up");
    EXPECT_EQ(host.get_param(2), 0.7390256F);
    EXPECT_EQ(host.get_chunk(false).size(), 8 + 40 * 124);
    EXPECT_EQ(host.close(), 1);
}

TEST_F(CreateVeltrane, InstancesShareNoState) {
    test::ScriptedHost other;
    ASSERT_TRUE(load(host) && load(other));
    other.set_param(2, 0.1F);
    other.close();
    EXPECT_EQ(host.get_param(2), 0.7390256F);
}

TEST_F(CreateVeltrane, EditorGetsTheProductsDataFolder) {
    test::TestGui* gui = nullptr;
    options.make_editor = [&gui] {
        auto made = std::make_unique<test::TestGui>();
        gui = made.get();
        return made;
    };
    host.directory = "C:\\Plugins";
    ASSERT_TRUE(load(host));
    EXPECT_NE(host.effect().flags & vst2::AEffect::has_editor, 0);
    EXPECT_EQ(gui->get_host()->get_data_dir(), "C:\\Plugins\\Quarvel\\Veltrane VST2");
}

// The leak check at the end of the run is half of this test.
TEST_F(CreateVeltrane, AnyFailureGivesTheHostNull) {
    for (const std::string_view failing_step : {"init", "set_default_state"}) {
        options.make_editor = [failing_step] {
            auto gui = std::make_unique<test::TestGui>();
            gui->on_enter = test::throw_in(failing_step);
            return gui;
        };
        EXPECT_FALSE(load(host)) << failing_step;
    }
    // Drops the throwing editor, so that it can't be what makes the loads below fail. The host's
    // version is put back for the same reason.
    options = {};

    host.version = 0;
    EXPECT_FALSE(load(host)) << "a host without a version";
    host.version = 2400;

    test::remove_resource("QVPB", "static_presets");
    EXPECT_FALSE(load(host)) << "no factory programs";
    // The resource is present again, so this load has to fail on what it holds, not on its absence
    // as above.
    test::add_resource("QVPB", "static_presets", {'Q', 'V', 'P', 'B', 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 124});
    EXPECT_FALSE(load(host)) << "an empty bank";
}

} // namespace
