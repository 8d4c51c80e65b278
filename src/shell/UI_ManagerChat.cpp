// Opening a conversation: its history is fetched first.
#include "online/BrainCloudServicesMulti.h"
#include "online/chat/PopUpChat.h"
#include "shell/UI_Manager.h"

namespace {

// The number of past messages asked for with the channel.
constexpr int historyLength = 30;

} // namespace

void UI_Manager::OpenPopUpChat(const DataChat& dataChatLocal)
{
    if (GetMenu(PopUpChat::ID)) return;
    OpenWaitOverlay();
    BrainCloudServicesMulti::OnChannelConnectChat.Add(this, &UI_Manager::OnChannelConnect);
    // The local data travels with the request and comes back in OnChannelConnect, so nothing has
    // to be kept here meanwhile.
    BrainCloudServicesMulti::instance->ChannelConnect(dataChatLocal.channelId, historyLength, dataChatLocal);
}

void UI_Manager::OnChannelConnect(bool result, const DataChat* dataChat, const DataChat& dataChatLocal)
{
    // Each opening subscribes anew, so the subscription ends with its first answer, whether good
    // or bad.
    BrainCloudServicesMulti::OnChannelConnectChat.RemoveAll(this);
    ClosePopUpLoading();
    if (!result) return ShowAttention("POP_UP_ERROR_LOAD_CHAT", "errorLoadChat");

    // The caller knows the peer better than old messages do.
    DataChat conversation = dataChatLocal;
    if (dataChat) conversation.listMessages = dataChat->listMessages;
    // Checked again because a chat may have been opened while the history was loading.
    if (!GetMenu(PopUpChat::ID)) InstantiateMenu(PrefabPopChat, PopUpChat::ID, std::move(conversation));
}
