/*
 * Fills a block in one Init call, keeping size and corner here and passing the axes to the local
 * frame base.
 */
#include <IGESSolid_Block.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_Block, IGESData_IGESEntity)

IGESSolid_Block::IGESSolid_Block()
    : mySize(0.0, 0.0, 0.0)
    , myCorner(0.0, 0.0, 0.0)
{}

void IGESSolid_Block::Init(const gp_XYZ& theSize,
                           const gp_XYZ& theCorner,
                           const gp_XYZ& theXAxis,
                           const gp_XYZ& theZAxis)
{
  mySize   = theSize;
  myCorner = theCorner;
  SetFrame(theXAxis, theZAxis);
  InitTypeAndForm(150, 0);
}

gp_Pnt IGESSolid_Block::TransformedCorner() const
{
  // Passes the block itself, because the transformation applied is the one it carries.
  return IGESSolid_Directions::TransformedPoint(*this, myCorner);
}
