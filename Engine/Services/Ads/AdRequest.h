#pragma once
// What a load asks for. The local stand-in only records it; every advert it serves is a test
// advert.

#include <string>
#include <vector>

namespace Engine::Ads {

class AdRequest {
public:
    class Builder;

    const std::vector<std::string>& keywords() const { return m_keywords; }
    const std::vector<std::string>& testDevices() const { return m_testDevices; }

private:
    std::vector<std::string> m_keywords;
    std::vector<std::string> m_testDevices;
};

class AdRequest::Builder {
public:
    Builder& AddKeyword(std::string keyword)
    {
        m_request.m_keywords.push_back(std::move(keyword));
        return *this;
    }
    Builder& AddTestDevice(std::string device)
    {
        m_request.m_testDevices.push_back(std::move(device));
        return *this;
    }
    AdRequest Build() const { return m_request; }

private:
    AdRequest m_request;
};

} // namespace Engine::Ads
