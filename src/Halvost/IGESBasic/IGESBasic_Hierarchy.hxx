// The hierarchy property: IGES type 406 form 10, a count of property values
// (6) and six 0-or-1 switches telling whether the line font, view, entity
// level, blank status, line weight and colour number of the parent apply to
// its subordinates.
#ifndef IGESBasic_Hierarchy_HeaderFile
#define IGESBasic_Hierarchy_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_Hierarchy, IGESData_IGESEntity)

class IGESBasic_Hierarchy : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESBasic_Hierarchy();

  // Stores the seven values as they are; sets type 406 form 10.
  Standard_EXPORT void Init(const Standard_Integer theNbPropVal,
                            const Standard_Integer theLineFont,
                            const Standard_Integer theView,
                            const Standard_Integer theEntityLevel,
                            const Standard_Integer theBlankStatus,
                            const Standard_Integer theLineWeight,
                            const Standard_Integer theColorNum);

  Standard_Integer NbPropertyValues() const noexcept { return myNbPropertyValues; }
  Standard_Integer NewLineFont() const noexcept { return myLineFont; }
  Standard_Integer NewView() const noexcept { return myView; }
  Standard_Integer NewEntityLevel() const noexcept { return myEntityLevel; }
  Standard_Integer NewBlankStatus() const noexcept { return myBlankStatus; }
  Standard_Integer NewLineWeight() const noexcept { return myLineWeight; }
  Standard_Integer NewColorNum() const noexcept { return myColorNum; }

  DEFINE_STANDARD_RTTI(IGESBasic_Hierarchy)

private:
  Standard_Integer myNbPropertyValues;
  Standard_Integer myLineFont;
  Standard_Integer myView;
  Standard_Integer myEntityLevel;
  Standard_Integer myBlankStatus;
  Standard_Integer myLineWeight;
  Standard_Integer myColorNum;
};

#endif
