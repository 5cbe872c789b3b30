#pragma once

#include <vector>

namespace mppi {

class PresetLoadBankListener;
class PresetMemListener;
class PresetNumberListener;
class PresetSaveBankListener;
class PresetSelectionListenerBase;
class PresetSelectorListener;
class PresetTimeDisplayListener;
class PresetTimeFaderListener;
class ProgStLdInterface;

/// The hub of the preset listeners. It owns none of them; each one that it is given gets the hub in return.
class PresetListenerRefBase {
public:
    static constexpr int no_memory = -1;

    explicit PresetListenerRefBase(int nbr_mem) : nbr_mem_(nbr_mem) {}
    PresetListenerRefBase(const PresetListenerRefBase&) = delete;
    PresetListenerRefBase& operator=(const PresetListenerRefBase&) = delete;
    virtual ~PresetListenerRefBase() = default;

    /// The sound stays as far as they have brought it.
    virtual void stop_all_fades() {}
    /// The sound becomes what they would have ended with.
    virtual void finish_all_fades() {}

    int get_nbr_mem() const { return nbr_mem_; }
    /// The memory that was stored or recalled last.
    int get_current() const { return current_; }
    void set_current(int memory) { current_ = memory; }

    ProgStLdInterface* get_stld() const { return stld_; }
    void set_stld(ProgStLdInterface& stld) { stld_ = &stld; }

    PresetLoadBankListener* get_load_listener() const { return load_listener_; }
    void set_load_listener(PresetLoadBankListener& listener);
    PresetSaveBankListener* get_save_listener() const { return save_listener_; }
    void set_save_listener(PresetSaveBankListener& listener);
    PresetMemListener* get_mem_listener() const { return mem_listener_; }
    void set_mem_listener(PresetMemListener& listener);
    PresetTimeDisplayListener* get_time_display() const { return time_display_; }
    void set_time_display(PresetTimeDisplayListener& listener);
    PresetTimeFaderListener* get_time_fader() const { return time_fader_; }
    void set_time_fader(PresetTimeFaderListener& listener);

protected:
    template <class Listener>
    Listener* adopt(Listener& listener) {
        listener.set_ref(this);
        return &listener;
    }

private:
    int nbr_mem_;
    int current_ = no_memory;
    ProgStLdInterface* stld_ = nullptr;
    PresetLoadBankListener* load_listener_ = nullptr;
    PresetSaveBankListener* save_listener_ = nullptr;
    PresetMemListener* mem_listener_ = nullptr;
    PresetTimeDisplayListener* time_display_ = nullptr;
    PresetTimeFaderListener* time_fader_ = nullptr;
};

/// The hub of an editor with a button for each memory, and perhaps a pop-up that lists them.
class PresetListenerRefList : public PresetListenerRefBase {
public:
    explicit PresetListenerRefList(int nbr_mem)
        : PresetListenerRefBase(nbr_mem), number_listeners_(nbr_mem) {}

    void stop_all_fades() override;
    void finish_all_fades() override;

    PresetNumberListener* get_number_listener(int memory) const { return number_listeners_[memory]; }
    void set_number_listener(int memory, PresetNumberListener& listener);
    PresetSelectorListener* get_selector() const { return selector_; }
    void set_selector(PresetSelectorListener& listener);

private:
    void tell_faders(void (PresetSelectionListenerBase::*operation)()) const;

    std::vector<PresetNumberListener*> number_listeners_;
    PresetSelectorListener* selector_ = nullptr;
};

} // namespace mppi
