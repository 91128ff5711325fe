// The flow line properties (IGES type 406, form 14): the name of a flow
// line and its modifiers, as texts from 1 (text 1 is the name).  An entity
// whose texts could not be read holds no list and has no property value.
#ifndef IGESAppli_FlowLineSpec_HeaderFile
#define IGESAppli_FlowLineSpec_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_FlowLineSpec, IGESData_IGESEntity)

class IGESAppli_FlowLineSpec : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_FlowLineSpec();

  // Stores the list (by handle; null for none); type 406, form 14.  A list
  // not starting at 1 raises Standard_DimensionMismatch
  // "IGESAppli_FlowLineSpec : Init".
  Standard_EXPORT void Init(const Handle(Interface_HArray1OfHAsciiString)& allProperties);

  Standard_EXPORT Standard_Integer NbPropertyValues() const;

  // Text 1; Standard_OutOfRange without texts.
  Standard_EXPORT Handle(TCollection_HAsciiString) FlowLineName() const;

  // Text theIndex (1 is the name); Standard_OutOfRange outside
  // 1..NbPropertyValues.
  Standard_EXPORT Handle(TCollection_HAsciiString) Modifier(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESAppli_FlowLineSpec)

private:
  Handle(Interface_HArray1OfHAsciiString) myNameAndModifiers;
};

#endif
