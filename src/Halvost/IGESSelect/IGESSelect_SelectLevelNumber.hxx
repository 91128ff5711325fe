// Keeps the IGES entities on a level: the level of the parameter (read at
// each evaluation, 0 without a parameter), found as the entity's level
// number or among the values of its definition-levels list.  Level 0 keeps
// the entities attached to no level.
#ifndef IGESSelect_SelectLevelNumber_HeaderFile
#define IGESSelect_SelectLevelNumber_HeaderFile

#include <IFSelect_IntParam.hxx>
#include <IFSelect_SelectExtract.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectLevelNumber, IFSelect_SelectExtract)

class IGESSelect_SelectLevelNumber : public IFSelect_SelectExtract
{
public:
  IGESSelect_SelectLevelNumber() = default;

  // The parameter is shared, not copied; null allowed.
  void                              SetLevelNumber(const Handle(IFSelect_IntParam)& theLevel) { myLevel = theLevel; }
  const Handle(IFSelect_IntParam)& LevelNumber() const noexcept { return myLevel; }

  Standard_EXPORT Standard_Boolean Sort(const Standard_Integer                  theRank,
                                        const Handle(Standard_Transient)&       theEnt,
                                        const Handle(Interface_InterfaceModel)& theModel) const override;

  // "IGES Entity attached to no Level" for level 0, else
  // "IGES Entity, Level Number admitting <level>".
  Standard_EXPORT TCollection_AsciiString ExtractLabel() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SelectLevelNumber)

private:
  Standard_Integer WantedLevel() const noexcept { return myLevel.IsNull() ? 0 : myLevel->Value(); }

  Handle(IFSelect_IntParam) myLevel;
};

#endif
