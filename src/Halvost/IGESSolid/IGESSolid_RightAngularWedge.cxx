#include <IGESSolid_RightAngularWedge.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_RightAngularWedge, IGESData_IGESEntity)

IGESSolid_RightAngularWedge::IGESSolid_RightAngularWedge()
    : mySize(0.0, 0.0, 0.0)
    , myXSmallLength(0.0)
    , myCorner(0.0, 0.0, 0.0)
    , myXAxis(0.0, 0.0, 0.0)
    , myZAxis(0.0, 0.0, 0.0)
{}

void IGESSolid_RightAngularWedge::Init(const gp_XYZ&       theSize,
                                       const Standard_Real theXSmallLength,
                                       const gp_XYZ&       theCorner,
                                       const gp_XYZ&       theXAxis,
                                       const gp_XYZ&       theZAxis)
{
  mySize         = theSize;
  myXSmallLength = theXSmallLength;
  myCorner       = theCorner;
  myXAxis        = theXAxis;
  myZAxis        = theZAxis;
  InitTypeAndForm(152, 0);
}

gp_Dir IGESSolid_RightAngularWedge::XAxis() const
{
  return gp_Dir(myXAxis);
}

gp_Dir IGESSolid_RightAngularWedge::TransformedXAxis() const
{
  return IGESSolid_Directions::TransformedDir(*this, myXAxis);
}

gp_Dir IGESSolid_RightAngularWedge::ZAxis() const
{
  return gp_Dir(myZAxis);
}

gp_Dir IGESSolid_RightAngularWedge::TransformedZAxis() const
{
  return IGESSolid_Directions::TransformedDir(*this, myZAxis);
}

gp_Dir IGESSolid_RightAngularWedge::YAxis() const
{
  return gp_Dir(IGESSolid_Directions::YVector(myXAxis, myZAxis));
}

gp_Dir IGESSolid_RightAngularWedge::TransformedYAxis() const
{
  return IGESSolid_Directions::TransformedDir(*this, IGESSolid_Directions::YVector(myXAxis, myZAxis));
}

gp_Pnt IGESSolid_RightAngularWedge::TransformedCorner() const
{
  return IGESSolid_Directions::TransformedPoint(*this, myCorner);
}
