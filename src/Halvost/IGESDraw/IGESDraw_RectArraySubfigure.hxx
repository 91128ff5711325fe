// Rectangular array subfigure instance (type 412, form 0): a base entity,
// scaled, repeated on a grid of rows and columns from a lower-left corner,
// the grid turned by a rotation angle.  The do/don't list (indexed from 1,
// absent when none) picks out positions as for the circular array.
#ifndef IGESDraw_RectArraySubfigure_HeaderFile
#define IGESDraw_RectArraySubfigure_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_RectArraySubfigure, IGESData_IGESEntity)

class IGESDraw_RectArraySubfigure : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDraw_RectArraySubfigure();

  // Stores the values (the flag as given, a null list allowed); sets type
  // 412, form 0.  Standard_DimensionMismatch for a list not indexed from
  // 1, the entity unchanged.
  Standard_EXPORT void Init(const Handle(IGESData_IGESEntity)&      theBase,
                            const Standard_Real                     theScale,
                            const gp_XYZ&                           theCorner,
                            const Standard_Integer                  theNbColumns,
                            const Standard_Integer                  theNbRows,
                            const Standard_Real                     theColumnSeparation,
                            const Standard_Real                     theRowSeparation,
                            const Standard_Real                     theRotationAngle,
                            const Standard_Integer                  theFlag,
                            const Handle(TColStd_HArray1OfInteger)& thePositions);

  Handle(IGESData_IGESEntity) BaseEntity() const { return myBase; }
  Standard_Real               ScaleFactor() const noexcept { return myScale; }
  gp_Pnt                      LowerLeftCorner() const { return gp_Pnt(myCorner); }
  // The corner moved by the entity's location.
  Standard_EXPORT gp_Pnt      TransformedLowerLeftCorner() const;
  Standard_Integer            NbColumns() const noexcept { return myNbColumns; }
  Standard_Integer            NbRows() const noexcept { return myNbRows; }
  Standard_Real               ColumnSeparation() const noexcept { return myColumnSeparation; }
  Standard_Real               RowSeparation() const noexcept { return myRowSeparation; }
  Standard_Real               RotationAngle() const noexcept { return myRotationAngle; }

  // As for the circular array.
  Standard_EXPORT Standard_Integer ListCount() const;
  Standard_EXPORT Standard_Boolean DisplayFlag() const;
  Standard_EXPORT Standard_Boolean DoDontFlag() const;
  Standard_EXPORT Standard_Boolean PositionNum(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer ListPosition(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDraw_RectArraySubfigure)

private:
  friend class IGESDraw_ToolRectArraySubfigure;

  Handle(IGESData_IGESEntity)      myBase;
  Standard_Real                    myScale;
  gp_XYZ                           myCorner;
  Standard_Integer                 myNbColumns;
  Standard_Integer                 myNbRows;
  Standard_Real                    myColumnSeparation;
  Standard_Real                    myRowSeparation;
  Standard_Real                    myRotationAngle;
  Standard_Integer                 myFlag;
  Handle(TColStd_HArray1OfInteger) myPositions;
};

#endif
