#include <IGESSolid_Ellipsoid.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_Ellipsoid, IGESData_IGESEntity)

IGESSolid_Ellipsoid::IGESSolid_Ellipsoid()
    : mySize(0.0, 0.0, 0.0)
    , myCenter(0.0, 0.0, 0.0)
    , myXAxis(0.0, 0.0, 0.0)
    , myZAxis(0.0, 0.0, 0.0)
{}

void IGESSolid_Ellipsoid::Init(const gp_XYZ& theSize,
                               const gp_XYZ& theCenter,
                               const gp_XYZ& theXAxis,
                               const gp_XYZ& theZAxis)
{
  mySize   = theSize;
  myCenter = theCenter;
  myXAxis  = theXAxis;
  myZAxis  = theZAxis;
  InitTypeAndForm(168, 0);
}

gp_Dir IGESSolid_Ellipsoid::XAxis() const
{
  return gp_Dir(myXAxis);
}

gp_Dir IGESSolid_Ellipsoid::TransformedXAxis() const
{
  return IGESSolid_Directions::TransformedDir(*this, myXAxis);
}

gp_Dir IGESSolid_Ellipsoid::ZAxis() const
{
  return gp_Dir(myZAxis);
}

gp_Dir IGESSolid_Ellipsoid::TransformedZAxis() const
{
  return IGESSolid_Directions::TransformedDir(*this, myZAxis);
}

gp_Dir IGESSolid_Ellipsoid::YAxis() const
{
  return gp_Dir(IGESSolid_Directions::YVector(myXAxis, myZAxis));
}

gp_Dir IGESSolid_Ellipsoid::TransformedYAxis() const
{
  return IGESSolid_Directions::TransformedDir(*this, IGESSolid_Directions::YVector(myXAxis, myZAxis));
}

gp_Pnt IGESSolid_Ellipsoid::TransformedCenter() const
{
  return IGESSolid_Directions::TransformedPoint(*this, myCenter);
}
