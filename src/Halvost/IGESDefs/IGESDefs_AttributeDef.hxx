// The attribute definition (IGES type 322): a list of attributes, each with
// an application-chosen type number, the kind of its values and their
// count; in form 1 one set of values, in form 2 also a text display
// template per value.
//
// Value data types: 0 no value, 1 integer, 2 real, 3 text, 4 entity,
// 5 not used, 6 logical (an integer list of 1 and 0).  The value list of an
// attribute is a TColStd_HArray1OfInteger (1, 6), TColStd_HArray1OfReal
// (2), Interface_HArray1OfHAsciiString (3) or IGESData_HArray1OfIGESEntity
// (4), null for the other codes and for a count of 0.
//
// A definition without attributes holds null lists and has 0 attributes.
#ifndef IGESDefs_AttributeDef_HeaderFile
#define IGESDefs_AttributeDef_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESDefs_HArray1OfHArray1OfTextDisplayTemplate.hxx>
#include <IGESGraph_TextDisplayTemplate.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfTransient.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_AttributeDef, IGESData_IGESEntity)

class IGESDefs_AttributeDef : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDefs_AttributeDef();

  // Stores the lists, type 322, and form 0 without values, 1 with values
  // and no templates, 2 with both.  The three integer lists are null
  // together or start at 1 with one length N; the values and the templates,
  // when present, start at 1 and have length N.  Otherwise
  // Standard_DimensionMismatch "IGESDefs_AttributeDef : Init", nothing
  // changed.
  Standard_EXPORT void Init(const Handle(TCollection_HAsciiString)&                       theName,
                            const Standard_Integer                                        theListType,
                            const Handle(TColStd_HArray1OfInteger)&                       theTypes,
                            const Handle(TColStd_HArray1OfInteger)&                       theDataTypes,
                            const Handle(TColStd_HArray1OfInteger)&                       theCounts,
                            const Handle(TColStd_HArray1OfTransient)&                     theValues,
                            const Handle(IGESDefs_HArray1OfHArray1OfTextDisplayTemplate)& theTemplates);

  Standard_Boolean                 HasTableName() const noexcept { return !myName.IsNull(); }
  Handle(TCollection_HAsciiString) TableName() const { return myName; }
  Standard_Integer                 ListType() const noexcept { return myListType; }
  Standard_Integer                 NbAttributes() const noexcept { return myTypes.IsNull() ? 0 : myTypes->Length(); }

  // Item theNum of the lists; Standard_OutOfRange outside 1..NbAttributes.
  Standard_EXPORT Standard_Integer AttributeType(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer AttributeValueDataType(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer AttributeValueCount(const Standard_Integer theNum) const;

  Standard_Boolean HasValues() const noexcept { return !myValues.IsNull(); }
  Standard_Boolean HasTextDisplay() const noexcept { return !myTemplates.IsNull(); }

  // The value list of attribute theNum; null when the entity has no values.
  Standard_EXPORT Handle(Standard_Transient) AttributeList(const Standard_Integer theNum) const;

  // Value theValueNum of attribute theNum, from a list of the kind asked
  // (integers also for logicals).  Standard_OutOfRange outside a list;
  // Standard_NoSuchObject when the attribute holds no list of that kind.
  Standard_EXPORT Standard_Integer AttributeAsInteger(const Standard_Integer theNum,
                                                      const Standard_Integer theValueNum) const;
  Standard_EXPORT Standard_Real    AttributeAsReal(const Standard_Integer theNum,
                                                   const Standard_Integer theValueNum) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) AttributeAsString(const Standard_Integer theNum,
                                                                     const Standard_Integer theValueNum) const;
  Standard_EXPORT Handle(IGESData_IGESEntity) AttributeAsEntity(const Standard_Integer theNum,
                                                                const Standard_Integer theValueNum) const;
  Standard_EXPORT Standard_Boolean AttributeAsLogical(const Standard_Integer theNum,
                                                      const Standard_Integer theValueNum) const;

  // Template theValueNum of attribute theNum; null without templates.
  Standard_EXPORT Handle(IGESGraph_TextDisplayTemplate) AttributeTextDisplay(const Standard_Integer theNum,
                                                                             const Standard_Integer theValueNum) const;

  DEFINE_STANDARD_RTTI(IGESDefs_AttributeDef)

private:
  friend class IGESDefs_ToolAttributeDef;

  Handle(TCollection_HAsciiString)                       myName;
  Standard_Integer                                       myListType;
  Handle(TColStd_HArray1OfInteger)                       myTypes;
  Handle(TColStd_HArray1OfInteger)                       myDataTypes;
  Handle(TColStd_HArray1OfInteger)                       myCounts;
  Handle(TColStd_HArray1OfTransient)                     myValues;
  Handle(IGESDefs_HArray1OfHArray1OfTextDisplayTemplate) myTemplates;
};

#endif
