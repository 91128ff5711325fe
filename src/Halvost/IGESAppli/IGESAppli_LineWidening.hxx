// The line widening (IGES type 406, form 5): the width of metalization of a
// line, its cornering code (0 rounded, 1 squared), extension flag (0 none,
// 1 one-half width, 2 set by the extension value), justification flag (0
// centre, 1 left, 2 right) and extension value, after the number of property
// values (5 in a well-formed entity).
#ifndef IGESAppli_LineWidening_HeaderFile
#define IGESAppli_LineWidening_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_LineWidening, IGESData_IGESEntity)

class IGESAppli_LineWidening : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_LineWidening();

  // Stores the six values without test; type 406, form 5.
  Standard_EXPORT void Init(const Standard_Integer theNbPropVal,
                            const Standard_Real    theWidth,
                            const Standard_Integer theCornering,
                            const Standard_Integer theExtnFlag,
                            const Standard_Integer theJustifFlag,
                            const Standard_Real    theExtnVal);

  Standard_Integer NbPropertyValues() const noexcept { return myNbPropertyValues; }
  Standard_Real    WidthOfMetalization() const noexcept { return myWidth; }
  Standard_Integer CorneringCode() const noexcept { return myCorneringCode; }
  Standard_Integer ExtensionFlag() const noexcept { return myExtensionFlag; }
  Standard_Integer JustificationFlag() const noexcept { return myJustificationFlag; }
  Standard_Real    ExtensionValue() const noexcept { return myExtensionValue; }

  DEFINE_STANDARD_RTTI(IGESAppli_LineWidening)

private:
  Standard_Integer myNbPropertyValues  = 0;
  Standard_Real    myWidth             = 0.0;
  Standard_Integer myCorneringCode     = 0;
  Standard_Integer myExtensionFlag     = 0;
  Standard_Integer myJustificationFlag = 0;
  Standard_Real    myExtensionValue    = 0.0;
};

#endif
