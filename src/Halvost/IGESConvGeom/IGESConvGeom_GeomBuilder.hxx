// Collects points (each with a vector) and a position, and makes IGES
// entities of them: a copious data entity (106) from the points, a
// transformation matrix entity (124) from the position.
//
// The position maps coordinates given in a local frame to absolute
// coordinates; it is the identity after construction and Clear.  The
// tests on it (IsIdentity, IsTranslation, IsZOnly) compare with a
// tolerance of 1e-10 on the matrix coefficients and on the translation.
//
// Copying a builder shares its point and vector sequences and copies the
// position.
//
// MakeCopiousData(t, polyline) raises Standard_DomainError for a data type
// outside 1..3, an empty builder, or a polyline of data type 3.  Its
// coordinates are written as given (no unit).  MakeTransformation(unit)
// divides the translation by the unit, which must not be 0.
#ifndef IGESConvGeom_GeomBuilder_HeaderFile
#define IGESConvGeom_GeomBuilder_HeaderFile

#include <IGESGeom_CopiousData.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <TColgp_HSequenceOfXYZ.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

class IGESConvGeom_GeomBuilder
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESConvGeom_GeomBuilder();

  // Empties the points and vectors and resets the position to the identity.
  Standard_EXPORT void Clear();

  // Appends the point (X, Y, 0) with a null vector.
  Standard_EXPORT void AddXY(const gp_XY& theVal);
  // Appends the point with a null vector.
  Standard_EXPORT void AddXYZ(const gp_XYZ& theVal);
  // Replaces the vector of the last point; nothing without a point.
  Standard_EXPORT void AddVec(const gp_XYZ& theVal);

  Standard_EXPORT Standard_Integer NbPoints() const;
  // Point theNum, from 1 (Standard_OutOfRange outside).
  Standard_EXPORT gp_XYZ Point(const Standard_Integer theNum) const;

  Standard_EXPORT Handle(IGESGeom_CopiousData) MakeCopiousData(const Standard_Integer theDataType,
                                                               const Standard_Boolean thePolyline = Standard_False) const;

  gp_Trsf Position() const { return myPos; }
  Standard_EXPORT void SetPosition(const gp_Trsf& thePos);
  // The change of frame from theAx3 to the absolute frame.
  Standard_EXPORT void SetPosition(const gp_Ax3& thePos);
  Standard_EXPORT void SetPosition(const gp_Ax2& thePos);
  Standard_EXPORT void SetPosition(const gp_Ax1& thePos);

  Standard_EXPORT Standard_Boolean IsIdentity() const;
  Standard_EXPORT Standard_Boolean IsTranslation() const;
  Standard_EXPORT Standard_Boolean IsZOnly() const;

  // theVal in the local frame: the inverse of the position applied to it.
  Standard_EXPORT void EvalXYZ(const gp_XYZ& theVal, Standard_Real& theX, Standard_Real& theY,
                               Standard_Real& theZ) const;

  Standard_EXPORT Handle(IGESGeom_TransformationMatrix) MakeTransformation(const Standard_Real theUnit) const;

private:
  Handle(TColgp_HSequenceOfXYZ) myPoints;
  Handle(TColgp_HSequenceOfXYZ) myVectors;
  gp_Trsf                       myPos;
};

#endif
