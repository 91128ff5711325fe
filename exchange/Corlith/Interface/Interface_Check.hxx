// The fails, warnings and information messages about one entity (or, as the
// global check of a model, about the model itself).
//
// Each message has two texts:
// - a literal message (AddFail, AddWarning) has its final text and its
//   original, the unformatted text it was built from; an empty or null
//   original means "the same as the final text";
// - a keyed message (SendFail, SendWarning, SendMsg) has as final text the
//   text of the Message_Msg with its arguments filled (the key itself when no
//   message file gives a text for it), and as original the message's key, so
//   that the message is recognised whatever message file is loaded.
// CFail(num, true) gives the final text of fail num, CFail(num, false) its
// original; likewise for warnings and information messages.
//
// Nothing raises for a message: empty texts are recorded like the others.
// Numbers outside 1..NbFails (and so on) raise Standard_OutOfRange.
//
// Mend(prefix, num) tells that a failure was repaired: fail num (every fail
// when num is 0) becomes a warning, appended after the present warnings in
// the order of the fails.  Its final text becomes "prefix: text" when the
// prefix is not empty; its original stays.  A negative or too large num
// mends nothing.
//
// Print(messenger, level, final) writes one line per message:
// "  Fail    : text", "  Warning : text", "  Info    : text"; level 0 prints
// fails then warnings, level 1 fails only, level 2 or more also the
// information messages, a negative level nothing; final 0 or more prints the
// final texts, a negative final the originals.  Trace(level, final) prints
// the same way on the process's default messenger (Message::DefaultMessenger).
#ifndef Interface_Check_HeaderFile
#define Interface_Check_HeaderFile

#include <Interface_CheckStatus.hxx>
#include <MMgt_TShared.hxx>
#include <Message_Messenger.hxx>
#include <Message_Msg.hxx>
#include <TCollection_HAsciiString.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(Interface_Check, MMgt_TShared)

class Interface_Check : public MMgt_TShared
{
public:
  // An empty check without entity.
  Standard_EXPORT Interface_Check();
  // An empty check about theEntity.
  Standard_EXPORT explicit Interface_Check(const Handle(Standard_Transient)& theEntity);

  // Literal messages.
  Standard_EXPORT void AddFail(const Handle(TCollection_HAsciiString)& theMessage,
                               const Handle(TCollection_HAsciiString)& theOriginal);
  Standard_EXPORT void AddFail(const Handle(TCollection_HAsciiString)& theMessage);
  Standard_EXPORT void AddFail(const Standard_CString theMessage, const Standard_CString theOriginal = "");
  Standard_EXPORT void AddWarning(const Handle(TCollection_HAsciiString)& theMessage,
                                  const Handle(TCollection_HAsciiString)& theOriginal);
  Standard_EXPORT void AddWarning(const Handle(TCollection_HAsciiString)& theMessage);
  Standard_EXPORT void AddWarning(const Standard_CString theMessage, const Standard_CString theOriginal = "");
  Standard_EXPORT void AddInfo(const Standard_CString theMessage, const Standard_CString theOriginal = "");

  // Room for one fail more, taken ahead of a work whose running out of
  // memory must be recorded even when no memory is left then; AddFailInRoom
  // records theMessage (shared, not copied) as such a fail within the room,
  // without allocating: false, nothing recorded, without room or message.
  Standard_EXPORT void             ReserveFail();
  Standard_EXPORT Standard_Boolean AddFailInRoom(const Handle(TCollection_HAsciiString)& theMessage) noexcept;

  // Keyed messages.
  Standard_EXPORT void SendFail(const Message_Msg& theMessage);
  Standard_EXPORT void SendWarning(const Message_Msg& theMessage);
  // An information message.
  Standard_EXPORT void SendMsg(const Message_Msg& theMessage);

  Standard_Integer NbFails() const noexcept { return static_cast<Standard_Integer>(myFails.size()); }
  Standard_Integer NbWarnings() const noexcept { return static_cast<Standard_Integer>(myWarnings.size()); }
  Standard_Integer NbInfoMsgs() const noexcept { return static_cast<Standard_Integer>(myInfos.size()); }
  Standard_Boolean HasFailed() const noexcept { return !myFails.empty(); }
  Standard_Boolean HasWarnings() const noexcept { return !myWarnings.empty(); }
  Standard_Boolean HasInfos() const noexcept { return !myInfos.empty(); }
  // No fail and no warning (information messages do not count).
  Standard_Boolean IsEmpty() const noexcept { return myFails.empty() && myWarnings.empty(); }

  Standard_EXPORT Interface_CheckStatus Status() const;
  // Whether the check answers the criterion theStatus.
  Standard_EXPORT Standard_Boolean Complies(const Interface_CheckStatus theStatus) const;

  Standard_EXPORT const Handle(TCollection_HAsciiString)& Fail(const Standard_Integer theNum,
                                                              const Standard_Boolean theFinal = Standard_True) const;
  Standard_EXPORT Standard_CString CFail(const Standard_Integer theNum,
                                         const Standard_Boolean theFinal = Standard_True) const;
  Standard_EXPORT const Handle(TCollection_HAsciiString)& Warning(const Standard_Integer theNum,
                                                                 const Standard_Boolean theFinal = Standard_True) const;
  Standard_EXPORT Standard_CString CWarning(const Standard_Integer theNum,
                                            const Standard_Boolean theFinal = Standard_True) const;
  Standard_EXPORT const Handle(TCollection_HAsciiString)& InfoMsg(const Standard_Integer theNum,
                                                                 const Standard_Boolean theFinal = Standard_True) const;
  Standard_EXPORT Standard_CString CInfoMsg(const Standard_Integer theNum,
                                            const Standard_Boolean theFinal = Standard_True) const;

  // Whether a fail (or a warning) has theText as final text or original.
  Standard_EXPORT Standard_Boolean HasFail(const Standard_CString theText) const;
  Standard_EXPORT Standard_Boolean HasWarning(const Standard_CString theText) const;

  Standard_EXPORT void Clear();
  Standard_EXPORT void ClearFails();
  Standard_EXPORT void ClearWarnings();
  Standard_EXPORT void ClearInfoMsgs();

  // Appends all the messages of theOther (fails, warnings, information), in
  // their order; keyed messages stay keyed.  The entity is not changed.
  Standard_EXPORT void GetMessages(const Handle(Interface_Check)& theOther);

  // See the head of this file.  True when at least one fail was mended.
  Standard_EXPORT Standard_Boolean Mend(const Standard_CString thePrefix, const Standard_Integer theNum = 0);

  const Handle(Standard_Transient)& Entity() const noexcept { return myEntity; }
  Standard_Boolean                  HasEntity() const noexcept { return !myEntity.IsNull(); }
  void SetEntity(const Handle(Standard_Transient)& theEntity) { myEntity = theEntity; }
  // Sets the entity only when none is set.
  Standard_EXPORT void GetEntity(const Handle(Standard_Transient)& theEntity);

  Standard_EXPORT void Print(const Handle(Message_Messenger)& theMessenger,
                             const Standard_Integer           theLevel,
                             const Standard_Integer           theFinal = 1) const;
  Standard_EXPORT void Trace(const Standard_Integer theLevel = 0, const Standard_Integer theFinal = 1) const;

  DEFINE_STANDARD_RTTI(Interface_Check)

private:
  struct Entry
  {
    Handle(TCollection_HAsciiString) myText;
    Handle(TCollection_HAsciiString) myOriginal;
  };

  static Entry makeEntry(const Handle(TCollection_HAsciiString)& theMessage,
                         const Handle(TCollection_HAsciiString)& theOriginal);
  static Entry makeEntry(const Message_Msg& theMessage);
  static const Handle(TCollection_HAsciiString)& text(const std::vector<Entry>& theList,
                                                      const Standard_Integer    theNum,
                                                      const Standard_Boolean    theFinal);

  std::vector<Entry>         myFails;
  std::vector<Entry>         myWarnings;
  std::vector<Entry>         myInfos;
  Handle(Standard_Transient) myEntity;
};

#endif
