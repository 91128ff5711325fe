#include <IGESDraw_Planar.hxx>

#include <IGESDraw_AssocHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_Planar, IGESData_IGESEntity)

IGESDraw_Planar::IGESDraw_Planar()
    : myNbMatrices(0)
{
}

void IGESDraw_Planar::Init(const Standard_Integer                       theNbMatrices,
                           const Handle(IGESGeom_TransformationMatrix)& theMatrix,
                           const Handle(IGESData_HArray1OfIGESEntity)&  theEntities)
{
  if (!IGESDraw_AssocHelpers::StartsAtOne(theEntities))
    throw Standard_DimensionMismatch("IGESDraw_Planar : Init");
  myNbMatrices = theNbMatrices;
  myMatrix     = theMatrix;
  myEntities   = theEntities;
  InitTypeAndForm(402, 16);
}

Standard_Integer IGESDraw_Planar::NbEntities() const { return IGESData_ToolHelpers::Length(myEntities); }

Handle(IGESData_IGESEntity) IGESDraw_Planar::Entity(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myEntities, theIndex);
}
