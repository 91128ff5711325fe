/*
 * Keeps the line name and its modifiers in one list, so the property count includes the name.
 */
#include <IGESAppli_FlowLineSpec.hxx>

#include <IGESAppli_Lists.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_FlowLineSpec, IGESData_IGESEntity)

IGESAppli_FlowLineSpec::IGESAppli_FlowLineSpec() {}

void IGESAppli_FlowLineSpec::Init(const Handle(Interface_HArray1OfHAsciiString)& allProperties)
{
  // The check comes before the store, so a refused list leaves the old one in place.
  if (!IGESAppli_Lists::NullOrFromOne(allProperties))
    throw Standard_DimensionMismatch("IGESAppli_FlowLineSpec : Init");
  myNameAndModifiers = allProperties;
  InitTypeAndForm(406, 14);
}

Standard_Integer IGESAppli_FlowLineSpec::NbPropertyValues() const
{
  return IGESAppli_Lists::Length(myNameAndModifiers);
}

Handle(TCollection_HAsciiString) IGESAppli_FlowLineSpec::FlowLineName() const
{
  return IGESAppli_Lists::Item(myNameAndModifiers, 1);
}

Handle(TCollection_HAsciiString) IGESAppli_FlowLineSpec::Modifier(const Standard_Integer theIndex) const
{
  // The index is not shifted past the name: Modifier(2) gives the first real modifier, and a loop
  // over modifiers runs from 2 to NbPropertyValues.
  return IGESAppli_Lists::Item(myNameAndModifiers, theIndex);
}
