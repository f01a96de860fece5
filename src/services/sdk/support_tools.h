#pragma once

#include <string>
#include <string_view>

namespace qv::QZ::SupportTools {

// The network's country in upper case; empty when there is none.
std::string getNationalCode();
std::string getLanguageCode();
bool isKorLan();

void share(std::string_view title, std::string_view packageName);
void zendesk();
void openFacebookPage();
void openYoutubePage();

// The identifier of this installation, made when it is first asked for, and its last 12 characters.
std::string UUID_LONG();
std::string UUID_SHORT();

}  // namespace qv::QZ::SupportTools
