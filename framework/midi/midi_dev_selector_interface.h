#pragma once

#include "framework/settings/setting_client_interface.h"

#include <string>
#include <string_view>
#include <vector>

namespace mppi {

class MidiInInterface;
class MidiMgr;
class MidiOutInterface;

/// The lists of MIDI input and output devices, and the choice of one from each. It opens the chosen ports and
/// gives them to the manager. For the editor's thread; results are 0 or a negative code.
class MidiDevSelectorInterface : public basic::SettingClientInterface {
public:
    static constexpr int no_device = -1;

    struct DevInfo {
        std::string name; ///< As shown in menus and stored in settings files
        bool flag = false;
    };

    void set_midi_mgr(MidiMgr& mgr) { mgr_ = &mgr; }
    MidiMgr* get_midi_mgr() const { return mgr_; }

    /// Fills the lists.
    int init();
    bool is_ready() const { return ready_; }
    virtual int open() = 0;
    virtual void close() = 0;

    int get_nbr_in() const { return static_cast<int>(in_.devices.size()); }
    int get_nbr_out() const { return static_cast<int>(out_.devices.size()); }
    const DevInfo& get_in_info(int index) const { return in_.devices.at(index); }
    const DevInfo& get_out_info(int index) const { return out_.devices.at(index); }
    void add_in_entry(const DevInfo& entry) { in_.devices.push_back(entry); }
    void add_out_entry(const DevInfo& entry) { out_.devices.push_back(entry); }

    int get_sel_in() const { return in_.selected; }
    int get_sel_out() const { return out_.selected; }
    /// `index` may be no_device. A port that will not close stays; one that will not open leaves none.
    int select_in(int index);
    int select_out(int index);
    /// Case is ignored; a name that is not in the list selects none.
    int select_in_by_name(std::string_view name) { return select_in(in_.find(name)); }
    int select_out_by_name(std::string_view name) { return select_out(out_.find(name)); }
    /// For each direction, the first device or none.
    int select_default(bool first_in, bool first_out);

    /// The keys "port_in" and "port_out".
    int save_settings(basic::ConfKeyMulti& midi_key) override;
    int load_settings(const basic::ConfKeyMulti& midi_key) override;

protected:
    virtual void in_selected() = 0;
    virtual void out_selected() = 0;
    virtual int enum_in() = 0;
    virtual int enum_out() = 0;
    /// Gives the device's port, or null for none; the direction's previous port may be deleted.
    virtual int create_in(int index, MidiInInterface*& port) = 0;
    virtual int create_out(int index, MidiOutInterface*& port) = 0;

    /// Takes the ports from the manager and empties the lists.
    void forget_devices();

private:
    struct DevList {
        std::vector<DevInfo> devices;
        int selected = no_device;

        int find(std::string_view name) const;
        int first_if(bool wanted) const { return wanted && !devices.empty() ? 0 : no_device; }
        std::string selected_name() const;
    };

    template <class Port>
    int select(DevList& list, int index, Port* current, void (MidiMgr::*install)(Port*),
               int (MidiDevSelectorInterface::*create)(int, Port*&));

    MidiMgr* mgr_ = nullptr;
    DevList in_;
    DevList out_;
    bool ready_ = false;
};

} // namespace mppi
