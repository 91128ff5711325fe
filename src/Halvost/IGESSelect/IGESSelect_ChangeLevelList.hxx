// A model modifier that puts the selected entities that lie on a level
// list on one level: the new number, or else the first number of their
// list (0 for an empty list or a negative first number).  With an old
// number, only the lists that hold it are changed (0: every list).
// Entities on one level are left alone; the level-list entities stay in
// the model.
#ifndef IGESSelect_ChangeLevelList_HeaderFile
#define IGESSelect_ChangeLevelList_HeaderFile

#include <IGESSelect_LevelParams.hxx>
#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_ChangeLevelList, IGESSelect_ModelModifier)

class IGESSelect_ChangeLevelList : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_ChangeLevelList();

  Standard_Boolean                 HasOldNumber() const noexcept { return !myParams.myOld.IsNull(); }
  const Handle(IFSelect_IntParam)& OldNumber() const noexcept { return myParams.myOld; }
  void                             SetOldNumber(const Handle(IFSelect_IntParam)& theParam) { myParams.myOld = theParam; }
  Standard_Boolean                 HasNewNumber() const noexcept { return !myParams.myNew.IsNull(); }
  const Handle(IFSelect_IntParam)& NewNumber() const noexcept { return myParams.myNew; }
  void                             SetNewNumber(const Handle(IFSelect_IntParam)& theParam) { myParams.myNew = theParam; }

  // A negative number is a fail, and nothing changes.
  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;

  // "Changes Level Lists containing <old>" or "Changes all Level Lists in
  // D.E. 0", then " to Number <new>" or " to Number = first value in List".
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_ChangeLevelList)

private:
  IGESSelect_LevelParams myParams;
};

#endif
