/*
 * Keeps the message texts of the process in one mutex-guarded table and fills it from files or
 * single calls. LoadFromEnv only builds a path for LoadFile, which parses line by line and stores
 * a message once its end is known. LoadFile and AddMsg both write through put, while HasMsg and
 * Msg read through Text. Loading adds to the table: keys absent from the new file keep their
 * texts.
 */
#include <Message_MsgFile.hxx>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace
{
// The process's table of message texts.
struct MessageTable
{
  // Guards myTexts; put and Text hold it for a single table access.
  std::mutex                                                  myMutex;
  // Each text is shared with the messages made from it and replaced, not
  // changed, when its key is given again.
  std::unordered_map<std::string, std::shared_ptr<const TCollection_ExtendedString>> myTexts;
};

MessageTable& theTable()
{
  // A function-local static is built on first use, even when several threads arrive together, and
  // needs no start-up order.
  static MessageTable THE_TABLE;
  return THE_TABLE;
}

// Gives theKey (not empty) the text theText, in place of any former one.
void put(const std::string& theKey, TCollection_ExtendedString theText)
{
  // The text is allocated before the lock is taken, so other threads wait only for the table
  // update.
  auto                        aText  = std::make_shared<const TCollection_ExtendedString>(std::move(theText));
  MessageTable&               aTable = theTable();
  std::lock_guard<std::mutex> aLock(aTable.myMutex);
  aTable.myTexts[theKey] = std::move(aText);
}

// Drops a message whose key is empty, such as the text after a line holding just ".".
void store(const std::string& theKey, const std::string& theText)
{
  if (!theKey.empty())
    put(theKey, TCollection_ExtendedString(theText.c_str()));
}
} // namespace

// Messages enter the table one by one, so another thread may see part of a file while it is
// loading.
Standard_Boolean Message_MsgFile::LoadFile(const Standard_CString theFileName)
{
  if (theFileName == nullptr || *theFileName == '\0')
    return Standard_False;
  std::error_code anError;
  // Some platforms let a stream open a directory, which would then pass for a file without
  // messages. The error code overload keeps this test from throwing; a missing file is caught by
  // the open below.
  if (std::filesystem::is_directory(theFileName, anError))
    return Standard_False;
  std::ifstream aFile(theFileName, std::ios::in | std::ios::binary);
  if (!aFile.is_open())
    return Standard_False;

  std::string aKey;
  std::string aText;
  bool        anInMessage = false;
  std::size_t aTextEnd    = 0; // length of aText without its trailing empty lines
  bool        aHasLine    = false;
  // Stores the message collected so far, if there is one, and clears the state for the next.
  const auto  flush       = [&]() {
    if (anInMessage)
      store(aKey, aText.substr(0, aTextEnd));
    aKey.clear();
    aText.clear();
    aTextEnd = 0;
    aHasLine = false;
  };

  std::string aLine;
  while (std::getline(aFile, aLine))
  {
    // Done before the other tests so that an empty line ended by "\r\n" also counts as empty.
    if (!aLine.empty() && aLine.back() == '\r')
      aLine.pop_back();
    // Skipped even between two text lines, without ending the message or leaving an empty line in
    // it.
    if (!aLine.empty() && aLine[0] == '!')
      continue;
    if (!aLine.empty() && aLine[0] == '.')
    {
      flush();
      // In ".IGES_1001 note" the blank is at 10, so the key is the 9 characters from 1.
      const std::size_t anEnd = aLine.find_first_of(" \t", 1);
      aKey        = aLine.substr(1, anEnd == std::string::npos ? std::string::npos : anEnd - 1);
      anInMessage = true;
      continue;
    }
    if (!anInMessage)
      continue;
    // Comes after the "!" and "." tests, so an escaped line is already known to be text.
    if (!aLine.empty() && aLine[0] == '\\')
      aLine.erase(0, 1);
    // Tests the flag rather than aText, which is still empty after a leading empty line; that line
    // must keep its "\n".
    if (aHasLine)
      aText.push_back('\n');
    aText.append(aLine);
    aHasLine = true;
    // Lines "a", "", "b", "" give "a\n\nb\n" with aTextEnd at 4, so flush stores "a\n\nb".
    if (!aLine.empty())
      aTextEnd = aText.size();
  }
  // No key line follows the last message, so it is stored here.
  flush();
  return Standard_True;
}

Standard_Boolean Message_MsgFile::LoadFromEnv(const Standard_CString theEnvName,
                                              const Standard_CString theFileName,
                                              const Standard_CString theSuffix)
{
  if (theEnvName == nullptr || theFileName == nullptr)
    return Standard_False;
  const char* aDirectory = std::getenv(theEnvName);
  if (aDirectory == nullptr || *aDirectory == '\0')
    return Standard_False;
  std::string aPath(aDirectory);
  // "/data" with file "IGES" and suffix "fr" gives "/data/IGES.fr"; a directory already ending in
  // "/" gets no second one.
  if (aPath.back() != '/')
    aPath.push_back('/');
  aPath.append(theFileName);
  if (theSuffix != nullptr && *theSuffix != '\0')
  {
    aPath.push_back('.');
    aPath.append(theSuffix);
  }
  return LoadFile(aPath.c_str());
}

Standard_Boolean Message_MsgFile::AddMsg(const TCollection_AsciiString&    theKey,
                                         const TCollection_ExtendedString& theText)
{
  if (theKey.IsEmpty())
    return Standard_False;
  put(theKey.ToCString(), theText);
  return Standard_True;
}

// True also for a key loaded with an empty text, which Msg cannot tell from an unknown key.
Standard_Boolean Message_MsgFile::HasMsg(const TCollection_AsciiString& theKey)
{
  return Text(theKey.ToCString()) != nullptr;
}

TCollection_ExtendedString Message_MsgFile::Msg(const TCollection_AsciiString& theKey)
{
  const std::shared_ptr<const TCollection_ExtendedString> aText = Text(theKey.ToCString());
  return aText ? *aText : TCollection_ExtendedString();
}

std::shared_ptr<const TCollection_ExtendedString> Message_MsgFile::Text(const Standard_CString theKey)
{
  if (theKey == nullptr)
    return nullptr;
  const std::string           aKey(theKey);
  MessageTable&               aTable = theTable();
  std::lock_guard<std::mutex> aLock(aTable.myMutex);
  const auto                  anIt = aTable.myTexts.find(aKey);
  // The pointer is copied before the lock is released, so the caller's text survives a later
  // replacement.
  return anIt == aTable.myTexts.end() ? nullptr : anIt->second;
}
