// The entities whose translation is running, from the root inwards: the
// walk over entity references of one translation, shared by a tool and the
// tools made as its copies.  An entity enters the walk when one of the
// dispatching transfers of the translators starts on it and leaves it when
// that transfer returns.
//
// Enter refuses an entity that is already on the walk (the references of a
// faulty file close into a cycle: following them again would never end)
// and an entity beyond THE_MAX_DEPTH nested transfers (a chain of
// references that deep would exhaust the call stack; real files nest a few
// levels).  Path names the entities from the first entry of an entity to
// the innermost one, as the labels of the model ("D5 > D7 > D5").
//
// NoteReported tells whether an entity was already reported by the walk
// with a given message key, so that an entity met again in several places gives
// one message of each kind.
#ifndef IGESToBRep_ReferenceWalk_HeaderFile
#define IGESToBRep_ReferenceWalk_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <MMgt_TShared.hxx>
#include <TCollection_AsciiString.hxx>

#include <set>
#include <string>
#include <utility>
#include <vector>

DEFINE_STANDARD_HANDLE(IGESToBRep_ReferenceWalk, MMgt_TShared)

class IGESToBRep_ReferenceWalk : public MMgt_TShared
{
public:
  // The depth of nested transfers beyond which references are not followed.
  static constexpr Standard_Integer THE_MAX_DEPTH = 256;

  enum Status
  {
    Entered, // theEnt is on the walk until Leave
    Cycle,   // theEnt is already on the walk
    TooDeep  // the walk is THE_MAX_DEPTH deep
  };

  Standard_EXPORT IGESToBRep_ReferenceWalk();

  Standard_EXPORT Status Enter(const Standard_Transient* theEnt);
  // Takes the innermost entity off the walk.
  void Leave() noexcept
  {
    if (!myEntities.empty())
      myEntities.pop_back();
  }
  Standard_Integer Depth() const noexcept { return static_cast<Standard_Integer>(myEntities.size()); }

  // The labels of the entities from the first entry of theEnt on to the
  // innermost one, then theEnt again; the label of theEnt alone when it is
  // not on the walk.
  Standard_EXPORT TCollection_AsciiString Path(const Standard_Transient*        theEnt,
                                               const Handle(IGESData_IGESModel)& theModel) const;

  // True the first time for theEnt and theKey, false afterwards.
  Standard_Boolean NoteReported(const Standard_Transient* theEnt, const Standard_CString theKey)
  {
    return myReported.emplace(theEnt, theKey).second;
  }

  DEFINE_STANDARD_RTTI(IGESToBRep_ReferenceWalk)

private:
  std::vector<const Standard_Transient*>        myEntities;
  std::set<std::pair<const Standard_Transient*, std::string>> myReported;
};

#endif
