// The attribute table (IGES type 422): the values of the attributes that
// its definition (an IGESDefs_AttributeDef, the Structure field of the
// directory entry) declares, one set in form 0, one set per row in form 1.
//
// Cell (attribute j, row i) of the value table is the value list of
// attribute j in row i, of the class that the definition's value data type
// gives, null for a type without values or a count of 0.  A table without
// value table (no definition when read) has 0 rows and 0 attributes.
#ifndef IGESDefs_AttributeTable_HeaderFile
#define IGESDefs_AttributeTable_HeaderFile

#include <IGESDefs_AttributeDef.hxx>
#include <TColStd_HArray2OfTransient.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_AttributeTable, IGESData_IGESEntity)

class IGESDefs_AttributeTable : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDefs_AttributeTable();

  // Stores the value table (null: none), type 422, and form 1 for two rows
  // or more, else the current form when 0 or 1, else 0.  Both lower bounds
  // must be 1, else Standard_DimensionMismatch
  // "IGESDefs_AttributeTable : Init", nothing changed.
  Standard_EXPORT void Init(const Handle(TColStd_HArray2OfTransient)& theAttributes);

  // Makes theDef the structure, keeping the label display and line weight.
  Standard_EXPORT void SetDefinition(const Handle(IGESDefs_AttributeDef)& theDef);

  // The structure as an attribute definition; null for none or another kind.
  Standard_EXPORT Handle(IGESDefs_AttributeDef) Definition() const;

  Standard_Integer NbRows() const noexcept { return myAttributes.IsNull() ? 0 : myAttributes->UpperCol(); }
  Standard_Integer NbAttributes() const noexcept { return myAttributes.IsNull() ? 0 : myAttributes->UpperRow(); }

  // The value data type and the value count of attribute theAtNum in the
  // definition; 0 without definition.
  Standard_EXPORT Standard_Integer DataType(const Standard_Integer theAtNum) const;
  Standard_EXPORT Standard_Integer ValueCount(const Standard_Integer theAtNum) const;

  // Cell (theAtNum, theRowNum); Standard_OutOfRange outside the table.
  Standard_EXPORT Handle(Standard_Transient) AttributeList(const Standard_Integer theAtNum,
                                                           const Standard_Integer theRowNum) const;

  // Value theValueNum of a cell of the kind asked (integers also for
  // logicals).  Standard_OutOfRange outside; Standard_NoSuchObject for a
  // cell that holds no list of that kind.
  Standard_EXPORT Standard_Integer AttributeAsInteger(const Standard_Integer theAtNum,
                                                      const Standard_Integer theRowNum,
                                                      const Standard_Integer theValueNum) const;
  Standard_EXPORT Standard_Real    AttributeAsReal(const Standard_Integer theAtNum,
                                                   const Standard_Integer theRowNum,
                                                   const Standard_Integer theValueNum) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) AttributeAsString(const Standard_Integer theAtNum,
                                                                     const Standard_Integer theRowNum,
                                                                     const Standard_Integer theValueNum) const;
  Standard_EXPORT Handle(IGESData_IGESEntity) AttributeAsEntity(const Standard_Integer theAtNum,
                                                                const Standard_Integer theRowNum,
                                                                const Standard_Integer theValueNum) const;
  Standard_EXPORT Standard_Boolean AttributeAsLogical(const Standard_Integer theAtNum,
                                                      const Standard_Integer theRowNum,
                                                      const Standard_Integer theValueNum) const;

  DEFINE_STANDARD_RTTI(IGESDefs_AttributeTable)

private:
  Handle(TColStd_HArray2OfTransient) myAttributes;
};

#endif
