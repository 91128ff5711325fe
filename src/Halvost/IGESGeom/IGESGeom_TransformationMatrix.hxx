// Transformation matrix (type 124): a 3 x 3 linear part R and a translation
// T, kept as a 3 x 4 array (row i: R(i,1), R(i,2), R(i,3), T(i)).  Forms: 0
// direct orthogonal, 1 reverse orthogonal, 10 Cartesian, 11 cylindrical, 12
// spherical coordinate system.  Entities designating it in their directory
// entry are placed by its Value().
#ifndef IGESGeom_TransformationMatrix_HeaderFile
#define IGESGeom_TransformationMatrix_HeaderFile

#include <IGESData_TransfEntity.hxx>
#include <TColStd_HArray2OfReal.hxx>

class IGESGeom_ToolTransformationMatrix;

DEFINE_STANDARD_HANDLE(IGESGeom_TransformationMatrix, IGESData_TransfEntity)

class IGESGeom_TransformationMatrix : public IGESData_TransfEntity
{
public:
  Standard_EXPORT IGESGeom_TransformationMatrix();

  // Stores theMatrix (shared, not copied), a new identity array when it is
  // null; sets type 124 and keeps the form.  Raises
  // Standard_DimensionMismatch unless the array has 3 rows and 4 columns
  // (indexed from 1), nothing then changed.
  Standard_EXPORT void Init(const Handle(TColStd_HArray2OfReal)& theMatrix);

  // Sets form theForm (0, 1, 10, 11 or 12, else Standard_OutOfRange).
  // Before any matrix is stored, also writes a notice on the standard
  // output.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  // The value at row theI, column theJ (Standard_OutOfRange outside 1..3,
  // 1..4); the identity's values before any Init.
  Standard_EXPORT Standard_Real Data(const Standard_Integer theI, const Standard_Integer theJ) const;

  // The whole matrix, every coefficient set (so of the general form, even
  // for identity values); the identity itself without a matrix.
  Standard_EXPORT gp_GTrsf Value() const override;

  DEFINE_STANDARD_RTTI(IGESGeom_TransformationMatrix)

private:
  friend class IGESGeom_ToolTransformationMatrix;

  Handle(TColStd_HArray2OfReal) myData;
};

#endif
