// A list of checks, each under a number: 0 for the global check, else the
// number of the entity in a model.
//
// Add(check, num) keeps a check that holds at least one message (fail,
// warning or information); a check added under a number already listed has
// its messages appended to the listed one.  With num 0 and a model set, a
// check about an entity of the model goes under that entity's number.
// CCheck(num) gives the listed check, adding an empty one when there is
// none; Check(num) only looks (a new empty check when there is none).
// Iteration goes in the order the numbers were first added.
//
// Print(messenger, model, failsonly, final) writes, for each check that has
// something to show ("failsonly": fails only): a title line
// " --  Global Check  --" for number 0, else " --  Entity <num> : <label>  --"
// (the label from the model's StringLabel, left out without model), then the
// check's messages as Interface_Check::Print writes them at level 1
// (failsonly) or 0, with the final texts (final 0 or more) or the originals
// (final negative).
#ifndef Interface_CheckIterator_HeaderFile
#define Interface_CheckIterator_HeaderFile

#include <Interface_Check.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_InterfaceModel.hxx>
#include <TCollection_AsciiString.hxx>

#include <utility>
#include <vector>

class Interface_CheckIterator
{
public:
  DEFINE_STANDARD_ALLOC

  Interface_CheckIterator() = default;
  explicit Interface_CheckIterator(const Standard_CString theName)
      : myName(theName)
  {
  }

  void             SetName(const Standard_CString theName) { myName = theName; }
  Standard_CString Name() const noexcept { return myName.ToCString(); }

  void                                    SetModel(const Handle(Interface_InterfaceModel)& theModel) { myModel = theModel; }
  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }

  Standard_EXPORT void Clear();
  // Appends the checks of theOther.
  Standard_EXPORT void Merge(const Interface_CheckIterator& theOther);
  Standard_EXPORT void Add(const Handle(Interface_Check)& theCheck, const Standard_Integer theNum = 0);

  Standard_EXPORT Handle(Interface_Check) Check(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(Interface_Check) Check(const Handle(Standard_Transient)& theEnt) const;
  Standard_EXPORT Handle(Interface_Check) CCheck(const Standard_Integer theNum);
  Standard_EXPORT Handle(Interface_Check) CCheck(const Handle(Standard_Transient)& theEnt);

  Standard_Integer NbChecks() const noexcept { return static_cast<Standard_Integer>(myChecks.size()); }
  // No fail (failsonly) or no fail and no warning in any check.
  Standard_EXPORT Standard_Boolean IsEmpty(const Standard_Boolean theFailsOnly) const;
  // Fail when a check holds a fail, Warning when a check holds a warning, OK.
  Standard_EXPORT Interface_CheckStatus Status() const;
  // Whether the whole list answers the criterion.
  Standard_EXPORT Standard_Boolean Complies(const Interface_CheckStatus theStatus) const;
  // The checks that answer the criterion.
  Standard_EXPORT Interface_CheckIterator Extract(const Interface_CheckStatus theStatus) const;
  // The entities of the checks that hold a fail (failsonly) or any message;
  // the global check counts only with theGlobal, through its entity.
  Standard_EXPORT Interface_EntityIterator Checkeds(const Standard_Boolean theFailsOnly,
                                                    const Standard_Boolean theGlobal) const;

  void             Start() const noexcept { myCurrent = 0; }
  Standard_Boolean More() const noexcept { return myCurrent < myChecks.size(); }
  void             Next() const noexcept
  {
    if (myCurrent < myChecks.size())
      ++myCurrent;
  }
  // Standard_NoSuchObject when More() is false.
  Standard_EXPORT const Handle(Interface_Check)& Value() const;
  Standard_EXPORT Standard_Integer               Number() const;

  Standard_EXPORT void Print(const Handle(Message_Messenger)& theMessenger,
                             const Standard_Boolean           theFailsOnly,
                             const Standard_Integer           theFinal = 1) const;
  Standard_EXPORT void Print(const Handle(Message_Messenger)&        theMessenger,
                             const Handle(Interface_InterfaceModel)& theModel,
                             const Standard_Boolean                  theFailsOnly,
                             const Standard_Integer                  theFinal = 1) const;

private:
  Standard_Integer find(const Standard_Integer theNum) const;
  Standard_Integer numberOf(const Handle(Standard_Transient)& theEnt) const;

  TCollection_AsciiString                                    myName;
  Handle(Interface_InterfaceModel)                           myModel;
  std::vector<std::pair<Standard_Integer, Handle(Interface_Check)>> myChecks;
  mutable std::size_t                                        myCurrent = 0;
};

#endif
