#pragma once
// The engine's SQL dialect and criteria: one parser, two back ends (SQLite SQL text and in-memory
// evaluation on a recordset's rows).
//
// Statements:   SELECT * [INTO t [IN 'file']] FROM t [WHERE e] [ORDER BY f [ASC|DESC], ...]
//               DELETE [*] FROM t [WHERE e]      UPDATE t SET f = e [, ...] [WHERE e]
//               DROP TABLE t
// Names:        plain words (also numbers: FROM 724, keywords used as field names: index, end, ...)
//               or [bracketed names]; matched without regard to case.
// Expressions:  e OR e, e AND e, NOT e, comparisons = <> < <= > >=, [NOT] LIKE 'pattern' (* and ?
//               wildcards), IS [NOT] NULL, parentheses, numbers, 'texts' (quote doubled inside),
//               "texts", #dates#, True, False, Null, unary minus.
// Rules:        f <> Null means f IS NOT NULL; f = Null is never true; a Yes/No field compared with
//               True/False tests its truth; text comparison ignores case.
#include "platform/dao/FieldTypes.h"

#include <memory>
#include <vector>

struct sqlite3;

namespace dao::jet {

struct Expr {
    enum Kind { Literal, Column, Not, And, Or, Compare, Like, IsNull, IsNotNull, Truth, Negate };
    enum Op { Eq, Ne, Lt, Le, Gt, Ge };
    Kind kind = Literal;
    Op op = Eq;
    bool flag = false; // Like: NOT LIKE; Truth: the truth value wanted
    QVariant value;    // Literal
    QString name;      // Column as written
    int column = -1;   // Column resolved
    FieldType type = Memo;
    std::unique_ptr<Expr> a, b;
};
using ExprPtr = std::unique_ptr<Expr>;

struct OrderTerm {
    QString name;
    bool descending = false;
    int column = -1;
};

struct Assignment {
    QString name;
    ExprPtr value;
    int column = -1;
};

struct Statement {
    enum Kind { Select, Delete, Update, DropTable };
    Kind kind = Select;
    QString table;
    bool into = false;
    QString intoTable;
    QString intoFile; // empty: the same database
    ExprPtr where;
    std::vector<OrderTerm> order;
    std::vector<Assignment> sets;
};

// Parses a statement; raises ErrSqlSyntax (3000) or ErrSyntaxInExpression (3075).
Statement ParseStatement(const QString &sql);
// Parses a find criterion; raises ErrSyntaxInExpression (3075).
ExprPtr ParseCriteria(const QString &criteria);
// A criterion with its plain literals taken out: whole numbers of up to nine digits not after a
// minus, and quoted texts without a doubled quote, each replaced by a mark in `key`. Criteria of the
// same key parse and resolve to the same expression but for those literals (in source order), so one
// resolved expression serves them all (see CriteriaTemplate). False when the text has nothing to take
// out or cannot be read.
struct CriteriaShape {
    static constexpr char16_t NumberMark = 1; // in `key`, where a number was
    static constexpr char16_t TextMark = 2;   // where a quoted text was
    QString key;
    std::vector<QVariant> literals;
};
bool ShapeOf(const QString &criteria, CriteriaShape &shape);

// A resolved criterion whose plain literals take the values of another criterion of its shape.
struct CriteriaTemplate {
    ExprPtr expr;                  // resolved
    std::vector<Expr *> literals;  // its plain literal nodes, in source order
    std::vector<int> comparedWith; // the field type each literal is compared with; -1: none
    bool usable = false;           // false: the parse did not hold exactly the shape's literals
    QString text;                  // the criterion whose literals it holds now
};
// Resolves `parsed`, the parse of a criterion of `shape`; raises as Resolve does.
std::unique_ptr<CriteriaTemplate> MakeTemplate(ExprPtr parsed, const CriteriaShape &shape, const detail::TableInfo &table,
                                               int unknownNameError);
// Gives a usable template the literals of another criterion of its shape, converted as resolving
// converts them.
void SetLiterals(CriteriaTemplate &t, const std::vector<QVariant> &literals);

// Parses a DEFAULT clause literal ('x', 12, -1, NULL, True); an invalid QVariant for anything else.
QVariant ParseLiteral(const QString &sql);

// Binds names to the table's columns and applies the comparison rules above. An unknown name raises
// `unknownNameError` (ErrUnknownName for criteria, ErrTooFewParameters for SQL).
void Resolve(Expr &e, const detail::TableInfo &table, int unknownNameError);
void Resolve(Statement &s, const detail::TableInfo &table);

// SQLite SQL for a resolved expression (identifiers quoted, texts compared with ORVIK_NOCASE).
QString ToSql(const Expr &e, const detail::TableInfo &table);
QString QuoteName(const QString &name);

// The fields of the row an evaluation reads. Field() gives the value of a column: a reference to
// the value the row holds, or to `scratch` where it made the value there.
class RowFields {
public:
    virtual const QVariant &Field(int column, QVariant &scratch) const = 0;

protected:
    ~RowFields() = default;
};

// Three-valued evaluation on a row: 1 true, 0 false, -1 Null.
int Evaluate(const Expr &e, const RowFields &row);

// Equality look-ups: two values that the comparison finds equal always share a key (values with
// the same key still need the comparison). Kind None: the value is never equal to anything by key.
struct EqualityKey {
    enum Kind { None, Int, Real, Text };
    Kind kind = None;
    qint64 i = 0;
    double d = 0;
    QString s;
};
EqualityKey KeyOf(const QVariant &value);
// The first "field = literal" term of a resolved expression or of its top-level AND chain.
bool EqualityTerm(const Expr &e, int &column, const QVariant *&literal);

// The engine's LIKE: * any run, ? one character; case-insensitive.
bool LikeMatch(const QString &value, const QString &pattern);
// Case-insensitive text order used by comparisons and ORDER BY.
int CompareText(const QString &a, const QString &b);

// Registers the collation ORVIK_NOCASE and the function orvik_like on a connection.
void RegisterFunctions(sqlite3 *db);

} // namespace dao::jet
