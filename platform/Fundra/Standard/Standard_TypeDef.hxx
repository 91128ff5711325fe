// The kernel's scalar vocabulary.
#ifndef Standard_TypeDef_HeaderFile
#define Standard_TypeDef_HeaderFile

#include <Standard_Macro.hxx>

#include <cstddef>
#include <cstdint>

typedef int            Standard_Integer;
typedef double         Standard_Real;
typedef bool           Standard_Boolean;
typedef float          Standard_ShortReal;
typedef char           Standard_Character;
typedef unsigned char  Standard_Byte;
typedef void*          Standard_Address;
typedef std::size_t    Standard_Size;
// Signed, unlike Standard_Size, so a difference of positions can be negative.
typedef std::ptrdiff_t Standard_Offset;
// One UTF-16 code unit; a character above U+FFFF takes two.
typedef char16_t       Standard_ExtCharacter;
typedef const char*    Standard_CString;
typedef const char16_t* Standard_ExtString;
// Unsigned, so bytes from 0x80 up read as 128 to 255, whatever the sign of plain char.
typedef unsigned char  Standard_Utf8UChar;
typedef char           Standard_Utf8Char;
typedef std::uint32_t  Standard_Utf32Char;

#define Standard_False false
#define Standard_True  true

#endif
