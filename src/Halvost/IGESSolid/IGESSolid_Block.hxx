// Block (type 150, form 0): a rectangular box given by its lengths along a
// local frame, its corner and the X and Z axes of the frame.  The axes are
// stored as given; the accessors answer them normalised.  The local Y axis
// is derived as Z x X, so that (X, Y, Z) is right-handed.
#ifndef IGESSolid_Block_HeaderFile
#define IGESSolid_Block_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESSolid_LocalFrame.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_Block, IGESData_IGESEntity)

class IGESSolid_Block : public IGESData_IGESEntity, public IGESSolid_LocalFrame<IGESSolid_Block>
{
public:
  Standard_EXPORT IGESSolid_Block();

  // Stores the values unchanged (the axes are not normalised); type 150,
  // form 0.
  Standard_EXPORT void
  Init(const gp_XYZ& theSize, const gp_XYZ& theCorner, const gp_XYZ& theXAxis, const gp_XYZ& theZAxis);

  gp_XYZ        Size() const { return mySize; }
  Standard_Real XLength() const { return mySize.X(); }
  Standard_Real YLength() const { return mySize.Y(); }
  Standard_Real ZLength() const { return mySize.Z(); }
  gp_Pnt        Corner() const { return gp_Pnt(myCorner); }

  // The axes (XAxis, YAxis, ZAxis, their stored and transformed forms)
  // are those of IGESSolid_LocalFrame.

  // The point moved by the entity's own transformation; as stored without
  // one.
  Standard_EXPORT gp_Pnt TransformedCorner() const;

  DEFINE_STANDARD_RTTI(IGESSolid_Block)

private:
  gp_XYZ mySize;
  gp_XYZ myCorner;
};

#endif
