// The texts of the keyed messages, loaded from message files into one table
// shared by the whole process.
//
// Format of a message file (UTF-8 text, lines ended by "\n" or "\r\n"):
// - a line starting with "!" is a comment and is skipped;
// - a line starting with "." starts a message: its key is the rest of the
//   line up to the first blank (space or tab); what follows the key on that
//   line is ignored;
// - the lines after it, up to the next key line or the end of the file, are
//   the message's text, joined with "\n"; empty lines at the end of a text
//   are dropped; a line starting with "\" is taken without that character,
//   so a text line may start with "!", "." or "\";
// - lines before the first key are ignored.
// A key loaded again (from the same or another file, or by AddMsg) takes the
// newer text.
//
//   ! IGES messages
//   .IGES_1001
//   Entity %d : the curve is not planar
//
// The table may be read and loaded from several threads.
#ifndef Message_MsgFile_HeaderFile
#define Message_MsgFile_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <memory>

class Message_MsgFile
{
public:
  DEFINE_STANDARD_ALLOC

  // Loads the messages of the file theFileName; false when it cannot be read.
  Standard_EXPORT static Standard_Boolean LoadFile(const Standard_CString theFileName);

  // Loads the file theFileName, with ".theSuffix" appended when the suffix is
  // not empty, from the directory that the environment variable theEnvName
  // names.  False when the variable is not set or empty, or the file cannot
  // be read.
  Standard_EXPORT static Standard_Boolean LoadFromEnv(const Standard_CString theEnvName,
                                                      const Standard_CString theFileName,
                                                      const Standard_CString theSuffix = "");

  // Sets the text of theKey; false (and nothing stored) for an empty key.
  Standard_EXPORT static Standard_Boolean AddMsg(const TCollection_AsciiString&    theKey,
                                                 const TCollection_ExtendedString& theText);

  Standard_EXPORT static Standard_Boolean HasMsg(const TCollection_AsciiString& theKey);

  // The text of theKey, empty when none is loaded.
  Standard_EXPORT static TCollection_ExtendedString Msg(const TCollection_AsciiString& theKey);

  // The text of theKey as loaded now, shared and never changed (a later
  // load or AddMsg of the key stores a new text and leaves this one as it
  // is); null when none is loaded.  One look-up, no copy: for messages made
  // in a reading loop.
  Standard_EXPORT static std::shared_ptr<const TCollection_ExtendedString> Text(const Standard_CString theKey);
};

#endif
