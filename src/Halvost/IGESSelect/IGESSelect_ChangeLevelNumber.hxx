// A model modifier that puts the selected entities that lie on one level
// (or none) on a new level: all of them, or with an old number only those
// on that level (0: those without level).  Entities on a level list are
// left alone.
#ifndef IGESSelect_ChangeLevelNumber_HeaderFile
#define IGESSelect_ChangeLevelNumber_HeaderFile

#include <IGESSelect_LevelParams.hxx>
#include <IGESSelect_ModelModifier.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_ChangeLevelNumber, IGESSelect_ModelModifier)

class IGESSelect_ChangeLevelNumber : public IGESSelect_ModelModifier
{
public:
  Standard_EXPORT IGESSelect_ChangeLevelNumber();

  Standard_Boolean                 HasOldNumber() const noexcept { return !myParams.myOld.IsNull(); }
  const Handle(IFSelect_IntParam)& OldNumber() const noexcept { return myParams.myOld; }
  void                             SetOldNumber(const Handle(IFSelect_IntParam)& theParam) { myParams.myOld = theParam; }
  const Handle(IFSelect_IntParam)& NewNumber() const noexcept { return myParams.myNew; }
  void                             SetNewNumber(const Handle(IFSelect_IntParam)& theParam) { myParams.myNew = theParam; }

  // A negative number is a fail, and nothing changes.
  Standard_EXPORT void Performing(IFSelect_ContextModif&            theCtx,
                                  const Handle(IGESData_IGESModel)& theTarget,
                                  Interface_CopyTool&               theTC) const override;

  // "Changes Level Number <old> to <new>", or
  // "Changes all Level Numbers positive and zero to <new>".
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_ChangeLevelNumber)

private:
  IGESSelect_LevelParams myParams;
};

#endif
