#pragma once
// One channel or impoundment of a watershed's drainage tree: the hillslopes,
// channels and impoundments that drain into it (three slots of each, "0" for
// an empty one), the nodes upstream of it and the node it drains into.

#include <array>
#include <string>
#include <string_view>

class ProjectNet;
class WsChannel;
class WsHillslope;
class WsImpoundment;

class NetworkNode {
public:
    static constexpr int kChannel = 2;
    static constexpr int kImpoundment = 3;
    static constexpr int kSlotCount = 3;

    // All slots "0"; a channel node finds its channel by name, an impoundment node its impoundment.
    NetworkNode(ProjectNet& owner, std::string_view element, int kind);

    int kind() const { return kind_; }
    NetworkNode* next() const { return next_; }
    ProjectNet& project() const { return *owner_; }
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = std::string(name); }
    // The number after the first letter of the name.
    int elementNumber() const;
    WsChannel* channelElement() const { return channel_; }
    WsImpoundment* impoundmentElement() const { return impoundment_; }

    // Slots by index 0 to 2 (slots 1 to 3). A slot's name is "0" exactly when
    // it is empty, except a name that matched no element.
    // An index outside 0 to 2 reads as an empty slot and sets nothing.
    WsHillslope* hillslope(int i) const { return inRange(i) ? hillslopes_[at(i)].element : nullptr; }
    WsChannel* channel(int i) const { return inRange(i) ? channels_[at(i)].element : nullptr; }
    WsImpoundment* impoundment(int i) const { return inRange(i) ? impoundments_[at(i)].element : nullptr; }
    const std::string& hillslopeName(int i) const { return inRange(i) ? hillslopes_[at(i)].name : kEmpty; }
    const std::string& channelName(int i) const { return inRange(i) ? channels_[at(i)].name : kEmpty; }
    const std::string& impoundmentName(int i) const { return inRange(i) ? impoundments_[at(i)].name : kEmpty; }
    // The hillslope's current name, "0" for an empty slot.
    std::string hillslopeLabel(int i) const;
    // The numbers of the slots' elements; 0 for an empty slot.
    int hillslopeNumber(int i) const;
    int channelNumber(int i) const;
    int impoundmentNumber(int i) const;
    bool hasInputs() const;

    // A hillslope slot also gives the hillslope its slot code (0, 2, 1 for slots 1, 2, 3).
    void setHillslope(int i, WsHillslope* h);
    void setHillslopeName(int i, std::string_view name);
    void setChannel(int i, WsChannel* c);
    void setChannelName(int i, std::string_view name);
    void setImpoundment(int i, WsImpoundment* m);
    void setImpoundmentName(int i, std::string_view name);

    void setHillslope1(WsHillslope* h) { setHillslope(0, h); }
    void setHillslope2(WsHillslope* h) { setHillslope(1, h); }
    void setHillslope3(WsHillslope* h) { setHillslope(2, h); }
    void setHillslopeName1(std::string_view n) { setHillslopeName(0, n); }
    void setHillslopeName2(std::string_view n) { setHillslopeName(1, n); }
    void setHillslopeName3(std::string_view n) { setHillslopeName(2, n); }
    void setChannel1(WsChannel* c) { setChannel(0, c); }
    void setChannel2(WsChannel* c) { setChannel(1, c); }
    void setChannel3(WsChannel* c) { setChannel(2, c); }
    void setChannelName1(std::string_view n) { setChannelName(0, n); }
    void setChannelName2(std::string_view n) { setChannelName(1, n); }
    void setChannelName3(std::string_view n) { setChannelName(2, n); }
    void setImpoundment1(WsImpoundment* m) { setImpoundment(0, m); }
    void setImpoundment2(WsImpoundment* m) { setImpoundment(1, m); }
    void setImpoundment3(WsImpoundment* m) { setImpoundment(2, m); }
    void setImpoundmentName1(std::string_view n) { setImpoundmentName(0, n); }
    void setImpoundmentName2(std::string_view n) { setImpoundmentName(1, n); }
    void setImpoundmentName3(std::string_view n) { setImpoundmentName(2, n); }
    WsHillslope* hillslope1() const { return hillslope(0); }
    WsHillslope* hillslope2() const { return hillslope(1); }
    WsHillslope* hillslope3() const { return hillslope(2); }
    std::string hillslopeLabel1() const { return hillslopeLabel(0); }
    std::string hillslopeLabel2() const { return hillslopeLabel(1); }
    std::string hillslopeLabel3() const { return hillslopeLabel(2); }
    const std::string& channelName1() const { return channelName(0); }
    const std::string& channelName2() const { return channelName(1); }
    const std::string& channelName3() const { return channelName(2); }
    const std::string& impoundmentName1() const { return impoundmentName(0); }
    const std::string& impoundmentName2() const { return impoundmentName(1); }
    const std::string& impoundmentName3() const { return impoundmentName(2); }

    // Gives the node's impoundment the impoundment definition of that name.
    void setImpoundmentDefinition(std::string_view definitionName);

    // The tree: upstream nodes of the inputs and the node this one drains into.
    NetworkNode* impoundmentNode1() const { return impoundmentNode1_; }
    NetworkNode* impoundmentNode2() const { return impoundmentNode2_; }
    NetworkNode* thirdInputNode() const { return thirdInputNode_; }
    NetworkNode* channelNode1() const { return channelNode1_; }
    NetworkNode* channelNode2() const { return channelNode2_; }
    NetworkNode* downstreamNode() const { return downstream_; }
    void setImpoundmentNode1(NetworkNode* n) { impoundmentNode1_ = n; }
    void setImpoundmentNode2(NetworkNode* n) { impoundmentNode2_ = n; }
    void setThirdInputNode(NetworkNode* n) { thirdInputNode_ = n; }
    void setChannelNode1(NetworkNode* n) { channelNode1_ = n; }
    void setChannelNode2(NetworkNode* n) { channelNode2_ = n; }
    void setLinkedNode(NetworkNode* n) { downstream_ = n; }
    // The upstream nodes in the order every traversal visits them: impoundment
    // node 2, channel node 2, third input, channel node 1, impoundment node 1.
    std::array<NetworkNode*, 5> upstreamNodes() const {
        return {impoundmentNode2_, channelNode2_, thirdInputNode_, channelNode1_, impoundmentNode1_};
    }

    // Forgetting an element or node that is going away.
    void forget(const WsHillslope* h);
    void forget(const WsChannel* c);
    void forget(const WsImpoundment* m);
    void forget(const NetworkNode* n);
    // After a removal renumbered the elements: the filled slots take their
    // elements' current names.
    void refreshSlotNames();

private:
    friend class ProjectNet;
    template <class T>
    struct Slot {
        std::string name = "0";
        T* element = nullptr;
    };
    static bool inRange(int i) { return i >= 0 && i < kSlotCount; }
    static size_t at(int i) { return static_cast<size_t>(i); }
    static const std::string kEmpty;

    int kind_;
    NetworkNode* next_ = nullptr;
    std::array<Slot<WsHillslope>, kSlotCount> hillslopes_;
    std::array<Slot<WsImpoundment>, kSlotCount> impoundments_;
    ProjectNet* owner_;
    std::string name_;
    NetworkNode* impoundmentNode1_ = nullptr;
    NetworkNode* impoundmentNode2_ = nullptr;
    NetworkNode* thirdInputNode_ = nullptr;
    NetworkNode* channelNode1_ = nullptr;
    NetworkNode* channelNode2_ = nullptr;
    NetworkNode* downstream_ = nullptr;
    std::array<Slot<WsChannel>, kSlotCount> channels_;
    WsChannel* channel_ = nullptr;
    WsImpoundment* impoundment_ = nullptr;
};
