#include <IGESSolid_Block.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_Block, IGESData_IGESEntity)

IGESSolid_Block::IGESSolid_Block()
    : mySize(0.0, 0.0, 0.0)
    , myCorner(0.0, 0.0, 0.0)
    , myXAxis(0.0, 0.0, 0.0)
    , myZAxis(0.0, 0.0, 0.0)
{}

void IGESSolid_Block::Init(const gp_XYZ& theSize,
                           const gp_XYZ& theCorner,
                           const gp_XYZ& theXAxis,
                           const gp_XYZ& theZAxis)
{
  mySize   = theSize;
  myCorner = theCorner;
  myXAxis  = theXAxis;
  myZAxis  = theZAxis;
  InitTypeAndForm(150, 0);
}

gp_Dir IGESSolid_Block::XAxis() const
{
  return gp_Dir(myXAxis);
}

gp_Dir IGESSolid_Block::YAxis() const
{
  return gp_Dir(IGESSolid_Directions::YVector(myXAxis, myZAxis));
}

gp_Dir IGESSolid_Block::ZAxis() const
{
  return gp_Dir(myZAxis);
}

gp_Pnt IGESSolid_Block::TransformedCorner() const
{
  return IGESSolid_Directions::TransformedPoint(*this, myCorner);
}

gp_Dir IGESSolid_Block::TransformedXAxis() const
{
  return IGESSolid_Directions::TransformedDir(*this, myXAxis);
}

gp_Dir IGESSolid_Block::TransformedYAxis() const
{
  return IGESSolid_Directions::TransformedDir(*this, IGESSolid_Directions::YVector(myXAxis, myZAxis));
}

gp_Dir IGESSolid_Block::TransformedZAxis() const
{
  return IGESSolid_Directions::TransformedDir(*this, myZAxis);
}
