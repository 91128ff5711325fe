// Counts IGES entities by level ("IGES Level Number"): an entity on a level
// is filed under that level right-aligned in seven characters, an entity
// with a level list under each level of its list and once more under
// "LEVEL LIST".  Entities of another norm, and entities with a negative
// level and no list, are not counted.
//
// Beside the texts, the counter keeps the count of each level (any level
// from 0 to the largest integer, held sparsely), the highest level counted
// and the number of entities counted with a level list (NbTimesLevel of a
// negative level).  PrintCount adds " Highest value : <n>" and, when a list
// was met, a remark on how lists are counted.
#ifndef IGESSelect_CounterOfLevelNumber_HeaderFile
#define IGESSelect_CounterOfLevelNumber_HeaderFile

#include <IFSelect_SignCounter.hxx>
#include <TColStd_HSequenceOfInteger.hxx>

#include <map>

DEFINE_STANDARD_HANDLE(IGESSelect_CounterOfLevelNumber, IFSelect_SignCounter)

class IGESSelect_CounterOfLevelNumber : public IFSelect_SignCounter
{
public:
  Standard_EXPORT explicit IGESSelect_CounterOfLevelNumber(const Standard_Boolean theWithMap  = Standard_True,
                                                           const Standard_Boolean theWithList = Standard_False);

  Standard_EXPORT void Clear() override;
  Standard_EXPORT void AddSign(const Handle(Standard_Transient)&       theEnt,
                               const Handle(Interface_InterfaceModel)& theModel) override;
  // Counts theEnt under theLevel, under "LEVEL LIST" when it is negative.
  Standard_EXPORT void AddLevel(const Handle(Standard_Transient)& theEnt, const Standard_Integer theLevel);

  Standard_Integer HighestLevel() const noexcept { return myHighest; }
  // A negative level gives the number of entities counted with a list.
  Standard_EXPORT Standard_Integer NbTimesLevel(const Standard_Integer theLevel) const;
  // The levels above 0 counted at least once, ascending.
  Standard_EXPORT Handle(TColStd_HSequenceOfInteger) Levels() const;

  // "LEVEL LIST", the level in seven characters, or "" (not counted).
  Standard_EXPORT TCollection_AsciiString Sign(const Handle(Standard_Transient)&       theEnt,
                                               const Handle(Interface_InterfaceModel)& theModel) const override;
  Standard_EXPORT void PrintCount(const Handle(Message_Messenger)& theMessenger) const override;

  DEFINE_STANDARD_RTTI(IGESSelect_CounterOfLevelNumber)

private:
  Standard_Integer                             myHighest   = 0;
  Standard_Integer                             myNbOfLists = 0;
  std::map<Standard_Integer, Standard_Integer> myCounts;
};

#endif
